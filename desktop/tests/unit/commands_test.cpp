/*
 * Checks that a command name with JSON arguments leads to the right body, to an argument error or
 * to no handling at all. Recorder supplies bodies that log their calls, dispatch runs one command
 * against them and gathers what happened in an Outcome, and the tests compare the log and the
 * Outcome with what they expect. Work handed to the spawn callback runs on the spot, so no test
 * has to wait.
 */
#include "src/commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace talvik {
namespace {

using nlohmann::json;

// Bodies that record what ran and with which argument.
struct Recorder {
  std::vector<std::string> ran;
  CommandBodies bodies() {
    // Holds a pointer to this Recorder, and the bodies below copy it, so the Recorder must outlive
    // every body that gets called.
    auto record = [this](std::string what) {
      ran.push_back(std::move(what));
      // A success that holds JSON null, which is different from a command that gave no answer.
      return CommandResult(json(nullptr));
    };
    CommandBodies b;
    b.read_session_token = [=] { return record("read_session_token"); };
    // The argument is logged after a space, so even an empty one leaves a trace: the name followed
    // by a single space.
    b.write_session_token = [=](const std::string& t) {
      return record("write_session_token " + t);
    };
    b.clear_session_token = [=] { return record("clear_session_token"); };
    b.set_theme_icon = [=](const std::string& t) { return record("set_theme_icon " + t); };
    b.open_link_window = [=](const std::string& u) { return record("open_link_window " + u); };
    b.close_link_window = [=] { return record("close_link_window"); };
    b.pending_update = [=] { return record("pending_update"); };
    b.install_update = [=] { return record("install_update"); };
    return b;
  }
};

struct Outcome {
  bool handled = false;
  // Empty means the answer callback was not called. A failure is an answer too and is held inside
  // the result.
  std::optional<CommandResult> answer;
  int spawned = 0;
};

Outcome dispatch(Recorder& recorder, std::string_view name, const json& args) {
  Outcome out;
  out.handled = dispatch_command(
      name, args, recorder.bodies(), [&](const CommandResult& r) { out.answer = r; },
      [&](std::function<void()> task) {
        // Counting shows whether the command asked for a separate task. Running it here puts the
        // answer in out before dispatch returns.
        ++out.spawned;
        task();
      });
  return out;
}

struct Accepted {
  const char* name;
  json args;
  const char* ran;
};

class AcceptedCommand : public testing::TestWithParam<Accepted> {};

// The log must hold exactly one entry, so a second body run by mistake fails too. open_link_window
// is the one command whose body goes through the spawn callback; the others must run directly.
TEST_P(AcceptedCommand, RunsItsBodyWithTheArgumentAndAnswers) {
  Recorder recorder;
  const auto out = dispatch(recorder, GetParam().name, GetParam().args);
  EXPECT_TRUE(out.handled);
  ASSERT_TRUE(out.answer.has_value());
  EXPECT_TRUE(out.answer->has_value());
  EXPECT_EQ(recorder.ran, std::vector<std::string>{GetParam().ran});
  // Through string_view the names are compared by their characters; two plain char pointers would
  // be compared by address.
  EXPECT_EQ(out.spawned, std::string_view(GetParam().name) == "open_link_window" ? 1 : 0);
}

// The theme is passed on as given: Dark keeps its capital and an empty string is accepted.
// Presence and type are checked before the body runs, not the value.
INSTANTIATE_TEST_SUITE_P(
    EightCommands, AcceptedCommand,
    testing::Values(Accepted{"read_session_token", json::object(), "read_session_token"},
                    // Keys the command does not use are ignored.
                    Accepted{"read_session_token", {{"token", 5}}, "read_session_token"},
                    Accepted{"write_session_token",
                             {{"token", "abc"}, {"extra", 1}},
                             "write_session_token abc"},
                    Accepted{"clear_session_token", json::object(), "clear_session_token"},
                    Accepted{"set_theme_icon", {{"theme", "Dark"}}, "set_theme_icon Dark"},
                    Accepted{"set_theme_icon", {{"theme", ""}}, "set_theme_icon "},
                    Accepted{"open_link_window",
                             {{"url", "https://bank.example/link"}},
                             "open_link_window https://bank.example/link"},
                    Accepted{"close_link_window", json::object(), "close_link_window"},
                    Accepted{"pending_update", json::object(), "pending_update"},
                    Accepted{"install_update", json::object(), "install_update"}));

struct Refused {
  const char* name;
  json args;
  const char* error;
};

class RefusedArguments : public testing::TestWithParam<Refused> {};

// A known name counts as handled even when its arguments are wrong. The check comes before the
// spawn callback, so open_link_window with a bad url starts no task.
TEST_P(RefusedArguments, AnswersTheArgumentErrorWithoutRunningTheBody) {
  Recorder recorder;
  const auto out = dispatch(recorder, GetParam().name, GetParam().args);
  EXPECT_TRUE(out.handled);
  ASSERT_TRUE(out.answer.has_value());
  ASSERT_FALSE(out.answer->has_value());
  EXPECT_EQ(out.answer->error().message, GetParam().error);
  EXPECT_TRUE(recorder.ran.empty());
  EXPECT_EQ(out.spawned, 0);
}

// A key of the wrong type is reported with the JSON type found: a token of 42 gives "found
// number", and null counts as present. Keys are matched with case, so Token leaves token missing,
// and an array in place of the argument object has no keys to find.
INSTANTIATE_TEST_SUITE_P(
    MissingOrMistyped, RefusedArguments,
    testing::Values(
        Refused{"write_session_token", json::object(),
                "invalid args for command write_session_token: missing required key token"},
        Refused{"write_session_token",
                {{"token", 42}},
                "invalid args for command write_session_token: key token must be a string, "
                "found number"},
        Refused{"write_session_token",
                {{"Token", "abc"}},
                "invalid args for command write_session_token: missing required key token"},
        Refused{"set_theme_icon", json::object(),
                "invalid args for command set_theme_icon: missing required key theme"},
        Refused{"set_theme_icon",
                {{"theme", nullptr}},
                "invalid args for command set_theme_icon: key theme must be a string, found null"},
        Refused{"set_theme_icon",
                {{"theme", true}},
                "invalid args for command set_theme_icon: key theme must be a string, found "
                "boolean"},
        Refused{"open_link_window",
                {{"url", json::array({"https://a.example"})}},
                "invalid args for command open_link_window: key url must be a string, found "
                "array"},
        Refused{"open_link_window",
                {{"url", json::object()}},
                "invalid args for command open_link_window: key url must be a string, found "
                "object"},
        Refused{"open_link_window", json::array(),
                "invalid args for command open_link_window: missing required key url"}));

TEST(UnknownCommand, NamesThatOnlyResembleOneOfTheEightAreNotHandled) {
  // Names must match exactly, with no trimming, case folding or prefix match. An unhandled name
  // gets no answer, so replying to the page is left to the caller.
  for (const char* name :
       {"Read_session_token", "READ_SESSION_TOKEN", "read_session_token ", " read_session_token",
        "read_session", "read_session_token\n", "install_updates", ""}) {
    Recorder recorder;
    const auto out = dispatch(recorder, name, json::object());
    // The quotes make leading and trailing spaces visible in the failure text.
    EXPECT_FALSE(out.handled) << '"' << name << '"';
    EXPECT_FALSE(out.answer.has_value()) << '"' << name << '"';
    EXPECT_TRUE(recorder.ran.empty()) << '"' << name << '"';
  }
}

TEST(BodyErrors, ReachThePageAsTheirText) {
  // install_update is both the body replaced and the one run, so the bodies tied to the temporary
  // Recorder are not called.
  CommandBodies bodies = Recorder().bodies();
  bodies.install_update = [] { return CommandResult(platform::fail("no update is ready")); };
  std::optional<CommandResult> answer;
  // The return value says that the name was known, not that the body succeeded: it is true here
  // although the body fails.
  ASSERT_TRUE(dispatch_command(
      "install_update", json::object(), bodies, [&](const CommandResult& r) { answer = r; },
      [](std::function<void()> task) { task(); }));
  ASSERT_TRUE(answer && !answer->has_value());
  // The body's text arrives unchanged, without the "invalid args" prefix that argument errors
  // carry.
  EXPECT_EQ(answer->error().message, "no update is ready");
}

}  // namespace
}  // namespace talvik
