// The update task end to end against a loopback HTTPS server with a test CA.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/updater.h"
#include "test_support.h"
#include "tests/integration/patience.h"

namespace talvik::updater {
namespace {

using namespace std::chrono_literals;
using test::read_file;
using test::write_file;

constexpr const char* kRunning = "0.2.0";

// A holder that fails while it has the slot locked leaves the lock poisoned.
void poison(PendingSlot& slot) {
  try {
    (void)slot.with_content([](auto&) -> int { throw std::runtime_error("holder failed"); });
  } catch (const std::runtime_error&) {
  }
}

// Each test gets its own folder, keys, certificates, server and slot. The usual order is publish,
// then handle, then the task. A handle shares the slot that slot_ points to when it is made, so a
// slot replaced later isn't seen by an earlier handle.
class UpdateFlowTest : public testing::Test {
 protected:
  UpdateFlowTest()
      : root_(dir_.path() / "www"),
        key_(test::SigningKey::generate(dir_.path(), "release")),
        certificates_(test::TestCertificates::make(dir_.path())) {
    std::filesystem::create_directory(root_);
    std::filesystem::create_directory(executable().parent_path());
    server_.emplace(certificates_, root_, dir_.path() / "requests.log");
    // The old program would write "old" to the marker file, so the install test can tell which
    // program was started.
    write_file(executable(), "#!/bin/sh\necho old > \"$(dirname \"$0\")/marker\"\n");
    ::chmod(executable().c_str(), 0755);
  }

  std::filesystem::path executable() const { return dir_.path() / "app" / "talvik-desktop"; }

  // Publishes `package` as `version`, signed with `signer` naming `signed_version`.
  void publish(const std::string& version, const std::string& package,
               const test::SigningKey* signer = nullptr, std::string signed_version = {}) {
    // The package is written first because minisign reads the file to sign it. The .minisig file
    // lands beside it, and the manifest carries the same signature text.
    const auto file = root_ / ("talvik-desktop-" + version);
    write_file(file, package);
    if (signed_version.empty()) signed_version = version;
    const auto signature =
        (signer ? *signer : key_).sign(file, "file:talvik-desktop\tversion:" + signed_version);
    const nlohmann::json manifest{
        {"version", version},
        {"notes", "Faster sync."},
        {"pub_date", "2026-12-16T12:00:00Z"},
        {"platforms",
         {{std::string(platform::update::current_platform()),
           {{"url", server_->url("/talvik-desktop-" + version)}, {"signature", signature}}}}}};
    write_file(root_ / "latest.json", manifest.dump());
  }

  Handle handle() {
    Handle h;
    h.settings = {server_->url("/latest.json"), key_.setting()};
    h.environment.running_version = kRunning;
    h.environment.executable = executable();
    h.environment.test_ca_file = certificates_.ca_file;
    h.slot = slot_;
    // spawn runs the task on another thread, so the recorded events and pauses are written under
    // mutex_. The callbacks hold this, so the fixture must outlive any call to them.
    h.emit = [this](std::string_view event, const nlohmann::json& payload) {
      std::lock_guard lock(mutex_);
      events_.emplace_back(event, payload);
    };
    // The first pause ends the task, so each test sees exactly one round.
    h.sleep = [this](std::chrono::seconds pause) {
      std::lock_guard lock(mutex_);
      sleeps_.push_back(pause);
      return false;
    };
    return h;
  }

  // Runs the task to its end and answers what it wrote to standard error.
  std::string run_task(const Handle& h) {
    testing::internal::CaptureStderr();
    run(h);
    return testing::internal::GetCapturedStderr();
  }

  int manifest_requests() const {
    const auto log = read_file(dir_.path() / "requests.log");
    int count = 0;
    // Searching resumes one character past the start of the last match, so every occurrence is
    // counted once. A log that doesn't exist yet gives 0, as read_file then returns an empty
    // string.
    for (std::size_t at = 0; (at = log.find("/latest.json", at)) != std::string::npos; ++at) {
      ++count;
    }
    return count;
  }

  // Members are built in this order and destroyed in reverse: the folder comes first because the
  // keys and certificates are made in it, and it is removed only after the server has stopped.
  test::TempDir dir_;
  std::filesystem::path root_;
  test::SigningKey key_;
  test::TestCertificates certificates_;
  std::optional<test::HttpsServer> server_;
  std::shared_ptr<PendingSlot> slot_ = std::make_shared<PendingSlot>();
  std::mutex mutex_;
  std::vector<std::pair<std::string, nlohmann::json>> events_;
  std::vector<std::chrono::seconds> sleeps_;
};

TEST_F(UpdateFlowTest, SameOrOlderVersionAnnouncesNothingAndWaitsADay) {
  // Build metadata doesn't count in the order, so 0.2.0+build.7 equals the running 0.2.0, and the
  // pre-release 0.2.0-rc.1 ranks below it.
  for (const char* version : {"0.2.0", "0.1.9", "0.2.0+build.7", "0.2.0-rc.1"}) {
    publish(version, "package");
    sleeps_.clear();
    EXPECT_EQ(run_task(handle()), "") << version;
    EXPECT_TRUE(events_.empty()) << version;
    // 86,400 seconds are 24 hours. The single entry shows that the task stopped when the pause
    // answered false.
    EXPECT_EQ(sleeps_, std::vector{86'400s}) << version;
    EXPECT_EQ(pending_update(*slot_), std::nullopt);
  }
}

TEST_F(UpdateFlowTest, NewerSignedPackageIsAnnouncedOnceAndKept) {
  publish("0.3.0", "new program");
  // Shared with the task's thread, which may still be inside set_value when the test ends.
  auto announced = std::make_shared<std::promise<void>>();
  auto done = announced->get_future();
  Handle h = handle();
  // The recording callback runs before set_value, so the event is already stored when the wait
  // ends. A second announcement would make set_value throw, since a promise can be set only once.
  h.emit = [announced, emit = h.emit](std::string_view event, const nlohmann::json& payload) {
    emit(event, payload);
    announced->set_value();
  };
  spawn(h);
  ASSERT_EQ(done.wait_for(test::patience(60s)), std::future_status::ready)
      << "no update was announced";

  std::lock_guard lock(mutex_);
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].first, "update-ready");
  EXPECT_EQ(events_[0].second, (nlohmann::json{{"version", "0.3.0"}}));
  EXPECT_EQ(pending_update(*slot_), "0.3.0");
  EXPECT_EQ(pending_update(*slot_), "0.3.0") << "looking leaves the update in place";
  EXPECT_TRUE(sleeps_.empty()) << "the task ends once it announced an update";
  EXPECT_EQ(manifest_requests(), 1);
}

TEST_F(UpdateFlowTest, ReleaseScriptOutputIsPickedUp) {
  const auto package = dir_.path() / "built-program";
  write_file(package, "released program");
  // The script signs with the fixture's key and writes straight into the served folder, so its
  // output is fetched like a published release. 0.3.0-rc.2 is still newer than 0.2.0, as the minor
  // number decides before the pre-release part.
  ASSERT_EQ(test::run({"/bin/bash", TALVIK_RELEASE_SCRIPT, "--base-url", server_->url("/"), "--out",
                       root_.string(), "--key", key_.secret_file.string(), "--package",
                       package.string(), "--version", "0.3.0-rc.2"}),
            0);
  Handle h = handle();
  ASSERT_EQ(download_if_available(h), Outcome::kAnnounced);
  EXPECT_EQ(pending_update(*slot_), "0.3.0-rc.2");
}

TEST_F(UpdateFlowTest, FailedAttemptsWriteOneLineAndKeepNothing) {
  const auto other = test::SigningKey::generate(dir_.path(), "other");
  struct Case {
    const char* name;
    std::function<void(Handle&)> arrange;
    const char* error;
  };
  const Case cases[] = {
      {"signed with another key", [&](Handle&) { publish("0.3.0", "x", &other); },
       "the update was signed with a different key"},
      {"signature naming an older version",
       [&](Handle&) { publish("0.3.0", "x", nullptr, "0.1.0"); },
       "the update signature does not name version 0.3.0"},
      {"manifest missing (404)", [&](Handle&) { std::filesystem::remove(root_ / "latest.json"); },
       "/latest.json: HTTP status 404"},
      {"package missing (404)",
       [&](Handle&) {
         // The manifest stays valid and only the package is gone, so the failure comes from the
         // second download.
         publish("0.3.0", "x");
         std::filesystem::remove(root_ / "talvik-desktop-0.3.0");
       },
       "/talvik-desktop-0.3.0: HTTP status 404"},
      {"server unreachable",
       [&](Handle& h) {
         h.settings.endpoint =
             "https://127.0.0.1:" + std::to_string(test::closed_port()) + "/latest.json";
       },
       "Failed to connect to 127.0.0.1"},
      {"certificate from a CA the system does not trust",
       [&](Handle& h) {
         publish("0.3.0", "x");
         h.environment.test_ca_file.reset();
       },
       "SSL certificate problem"},
      {"manifest not JSON", [&](Handle&) { write_file(root_ / "latest.json", "<html>"); },
       "the update manifest is not a JSON object"},
      {"manifest version with a line break in it",
       [&](Handle&) { write_file(root_ / "latest.json", R"({"version": "0.3.0\nforged: line"})"); },
       "invalid version \"0.3.0 forged: line\""},
  };
  for (const auto& c : cases) {
    // Each case starts from a valid manifest, since the one before may have deleted or overwritten
    // latest.json. The new slot must be in place before handle() copies the pointer.
    publish("0.2.0", "current");
    slot_ = std::make_shared<PendingSlot>();
    events_.clear();
    sleeps_.clear();
    Handle h = handle();
    c.arrange(h);
    const auto output = run_task(h);
    EXPECT_TRUE(output.starts_with("update check failed: ")) << c.name << ": " << output;
    EXPECT_NE(output.find(c.error), std::string::npos) << c.name << ": " << output;
    // A single newline also shows that a line break taken from the manifest can't start a second
    // log line: the JSON escape \n in the forged version must come out as a space.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << c.name << ": " << output;
    EXPECT_TRUE(output.ends_with("\n")) << c.name;
    EXPECT_TRUE(events_.empty()) << c.name;
    EXPECT_EQ(pending_update(*slot_), std::nullopt) << c.name;
    EXPECT_EQ(sleeps_, std::vector{86'400s}) << c.name;
  }
}

TEST_F(UpdateFlowTest, FailedInstallDiscardsTheUpdate) {
  publish("0.3.0", "new program");
  Handle h = handle();
  ASSERT_EQ(download_if_available(h), Outcome::kAnnounced);
  // Only the handle's path changes, to a folder that does not exist, so the install fails while
  // the real program file stays as it was.
  h.environment.executable = dir_.path() / "missing" / "talvik-desktop";

  const auto first = install_update(h);
  ASSERT_FALSE(first);
  EXPECT_TRUE(first.error().message.starts_with("could not install the update: "))
      << first.error().message;
  EXPECT_EQ(pending_update(*slot_), std::nullopt);
  const auto second = install_update(h);
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error().message, "no update is ready");
  EXPECT_EQ(read_file(executable()).substr(0, 9), "#!/bin/sh") << "the old program is intact";
}

TEST_F(UpdateFlowTest, InstallReplacesTheProgramAndStartsIt) {
  const std::string next = "#!/bin/sh\necho \"new $0\" > \"$(dirname \"$0\")/marker\"\n";
  publish("0.3.0", next);
  Handle h = handle();
  ASSERT_EQ(download_if_available(h), Outcome::kAnnounced);

  // The restart replaces the process, so it happens in a child.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must leave through _exit: a normal return would run the fixture's destructors there
  // too, stopping the server and deleting the folder the parent still uses.
  if (child == 0) {
    (void)install_update(h);
    ::_exit(42);  // reached only when the update did not restart the program
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // 0 is the exit status of the new script running in the child's place; 42 would mean that
  // install_update returned.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(read_file(executable()), next);
  EXPECT_EQ(read_file(executable().parent_path() / "marker"),
            "new " + executable().string() + "\n");
  struct stat info {};
  ASSERT_EQ(::stat(executable().c_str(), &info), 0);
  // The mask keeps only the permission bits; the replacement must be executable like the old
  // program. The two entries counted below are the program and its marker.
  EXPECT_EQ(info.st_mode & 0777, 0755u);
  // Nothing is left beside the program.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(executable().parent_path()), {}), 2);
}

TEST_F(UpdateFlowTest, TaskEndsWhenTheSlotIsPoisoned) {
  publish("0.3.0", "new program");
  poison(*slot_);
  // Poisoning ends the task at once: unlike a failed check, it gives no "update check failed"
  // prefix and no daily pause.
  EXPECT_EQ(run_task(handle()), "pending update lock poisoned\n");
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(sleeps_.empty());
}

TEST(PendingSlot, PoisonedLockAnswersNullAndRefusesInstall) {
  Handle h;
  h.slot = std::make_shared<PendingSlot>();
  (void)h.slot->with_content([](std::optional<PendingUpdate>& content) {
    // An update is stored before the lock is poisoned, so the null answer comes from the poisoning
    // and not from an empty slot.
    content = PendingUpdate{};
    content->update.version = "0.3.0";
  });
  poison(*h.slot);
  EXPECT_EQ(pending_update(*h.slot), std::nullopt);
  const auto installed = install_update(h);
  ASSERT_FALSE(installed);
  EXPECT_EQ(installed.error().message, "poisoned lock: another task failed inside");
}

TEST(PendingSlot, EmptySlotRefusesInstall) {
  // An empty slot and a poisoned one both read as no pending update; the install error is what
  // tells them apart.
  Handle h;
  h.slot = std::make_shared<PendingSlot>();
  EXPECT_EQ(pending_update(*h.slot), std::nullopt);
  const auto installed = install_update(h);
  ASSERT_FALSE(installed);
  EXPECT_EQ(installed.error().message, "no update is ready");
}

}  // namespace
}  // namespace talvik::updater
