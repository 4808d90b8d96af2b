/*
 * Checks that a package passes verification only with its own key, an unaltered signature text and
 * the version named in the signature's trusted comment. The suite creates one temporary folder,
 * two key pairs and a package file, and the tests sign that file with the real minisign tool.
 * Positive cases go straight to verify_package; negative ones first spoil a copy of one input and
 * then compare the exact error message. The key parser is checked apart from this, with the raw
 * key text and its base64 setting form.
 */
#include "platform/update/minisign.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "test_support.h"

namespace talvik::platform::update {
namespace {

using test::bytes_of;

// One key pair and one signed package per test suite: minisign is slow enough to share.
class MinisignTest : public testing::Test {
 protected:
  // The folder comes first because the keys and the package are written into it. GoogleTest calls
  // this once before the first test, so the members are static and the tests must not alter the
  // shared files.
  static void SetUpTestSuite() {
    dir_ = new test::TempDir();
    key_ = new test::SigningKey(test::SigningKey::generate(dir_->path(), "release"));
    other_key_ = new test::SigningKey(test::SigningKey::generate(dir_->path(), "other"));
    test::write_file(package_file(), kPackage);
  }
  static void TearDownTestSuite() {
    delete other_key_;
    delete key_;
    delete dir_;
  }
  static std::filesystem::path package_file() { return dir_->path() / "talvik-desktop"; }
  static PublicKey public_key(const test::SigningKey& key) {
    auto parsed = PublicKey::from_setting(key.setting());
    EXPECT_TRUE(parsed) << parsed.error().message;
    return *parsed;
  }

  // The literal is split because a hex escape takes in as many hex digits as follow: joined, \x7fE
  // would be read as one escape too large for a char.
  static constexpr const char* kPackage =
      "\x7f"
      "ELF pretend program\n";
  static inline test::TempDir* dir_ = nullptr;
  static inline test::SigningKey* key_ = nullptr;
  static inline test::SigningKey* other_key_ = nullptr;
};

TEST_F(MinisignTest, AcceptsPrehashedAndLegacySignatures) {
  for (const bool legacy : {false, true}) {
    const auto text =
        key_->sign(package_file(), "timestamp:1\tfile:talvik-desktop\tversion:1.2.3", legacy);
    const auto signature = Signature::parse(text);
    ASSERT_TRUE(signature) << signature.error().message;
    EXPECT_EQ(signature->prehashed, !legacy);
    const auto result = verify_package(public_key(*key_), text, bytes_of(kPackage), "1.2.3");
    EXPECT_TRUE(result) << (legacy ? "legacy: " : "prehashed: ") << result.error().message;
  }
}

struct Refusal {
  const char* name;
  // Turns a good (key, signature, package, version) into a bad one.
  std::function<void(PublicKey&, std::string&, std::string&, std::string&)> spoil;
  const char* error;
};

TEST_F(MinisignTest, RefusesTamperedOrMismatchedPackages) {
  const Refusal cases[] = {
      {"another key", [](PublicKey& k, auto&, auto&, auto&) { k = public_key(*other_key_); },
       "the update was signed with a different key"},
      {"same key id, other key bytes",
       [](PublicKey& k, auto&, auto&, auto&) { k.key = public_key(*other_key_).key; },
       "the update signature does not match the package"},
      {"one flipped byte of the package", [](auto&, auto&, std::string& p, auto&) { p[3] ^= 1; },
       "the update signature does not match the package"},
      {"an edited trusted comment",
       [](auto&, std::string& s, auto&, auto&) {
         // 13 is the length of "version:1.2.3" (8 characters up to the colon and 5 after it), so
         // the edit keeps the text's length and touches nothing but the version.
         s.replace(s.find("version:1.2.3"), 13, "version:9.9.9");
       },
       "the trusted comment of the update signature has been altered"},
      {"a version the comment does not name",
       [](auto&, auto&, auto&, std::string& v) { v = "1.2.4"; },
       "the update signature does not name version 1.2.4"},
      {"a version that only prefixes the named one",
       [](auto&, auto&, auto&, std::string& v) { v = "1.2"; },
       "the update signature does not name version 1.2"},
      {"a truncated signature file",
       [](auto&, std::string& s, auto&, auto&) { s.resize(s.size() - 20); },
       "the update signature is not a Minisign signature"},
      {"a signature with its last line missing",
       [](auto&, std::string& s, auto&, auto&) { s.resize(s.rfind("trusted comment")); },
       "the update signature is not a Minisign signature"},
  };
  const auto good = key_->sign(package_file(), "timestamp:1\tversion:1.2.3");
  for (const auto& c : cases) {
    // Each case starts from fresh copies, so one spoiled input can't carry over to the next case.
    auto key = public_key(*key_);
    std::string signature = good;
    std::string package = kPackage;
    std::string version = "1.2.3";
    c.spoil(key, signature, package, version);
    const auto result = verify_package(key, signature, bytes_of(package), version);
    ASSERT_FALSE(result) << c.name;
    EXPECT_EQ(result.error().message, c.error) << c.name;
  }
}

TEST_F(MinisignTest, ReadsThePublicKeyOnlyInItsOwnForms) {
  const auto text = test::read_file(key_->public_file);
  EXPECT_TRUE(PublicKey::parse(text));
  EXPECT_EQ(PublicKey::from_setting(key_->setting())->key, PublicKey::parse(text)->key);
  // In turn: an empty text, the file without its first line, the file cut 5 characters short, and
  // base64 of text that is no key. Each is also wrapped in base64, so from_setting has to fail on
  // the content and not on the outer encoding.
  for (const std::string& bad : {std::string(), text.substr(text.find('\n') + 1),
                                 text.substr(0, text.size() - 5), test::base64("not a key")}) {
    EXPECT_FALSE(PublicKey::parse(bad));
    EXPECT_FALSE(PublicKey::from_setting(test::base64(bad)));
  }
  EXPECT_FALSE(PublicKey::from_setting("%%% not base64"));
}

}  // namespace
}  // namespace talvik::platform::update
