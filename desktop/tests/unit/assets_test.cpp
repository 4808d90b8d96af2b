/*
 * Checks how files are bundled, looked up, decompressed and answered. The fixture writes a small
 * directory once, turns it into a bundle and then a table, and its tests share that table. The
 * remaining tests build small tables by hand for cases such as a damaged entry or a missing
 * /index.html, call the Brotli functions directly, or read the table generated into the program.
 * The fixture's static state has to be set up in the order directory, bundle, table, because each
 * is built from the one before.
 */
#include "platform/assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "platform/asset_bundle.h"
#include "src/embedded_assets.h"

namespace talvik::platform {
namespace {

namespace fs = std::filesystem;

// The length is passed because the literal holds NUL bytes: without it this string would end after
// 8 bytes, and kIco, which starts with a NUL, would be empty.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const std::string kIco("\0\0\x01\0\x01\0\x10\x10", 8);

// A small build output, bundled by the same code the build step runs.
class AssetServing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The random suffix keeps test processes that run at the same time out of each other's
    // directory, which TearDownTestSuite deletes whole.
    dir_ = new fs::path(fs::temp_directory_path() /
                        ("talvik-assets-" + std::to_string(std::random_device{}())));
    const std::pair<const char*, std::string> files[] = {
        {"index.html", "<!doctype html><title>Talvik</title>"},
        {"about.html", "<p>about</p>"},
        {"docs/index.html", "<p>docs</p>"},
        {"bad.html", std::string("caf\xE9\0!", 6)},
        {"assets/index-abc.js", "console.log(1)"},
        {"assets/theme-x.js", ""},
        {"assets/index-abc.css", "body{}"},
        {"favicon.svg", "<svg/>"},
        {"favicon.ico", kIco},
        {"apple-touch-icon.png", kPng},
    };
    for (const auto& [name, content] : files) {
      // Makes the subdirectory a name needs and, for the first name, index.html, the bundle
      // directory itself.
      fs::create_directories((*dir_ / name).parent_path());
      // The temporary stream closes at the end of this statement, so the file is complete before
      // bundle_directory reads it.
      std::ofstream(*dir_ / name, std::ios::binary) << content;
    }
    auto bundle = bundle_directory(*dir_);
    ASSERT_TRUE(bundle.has_value()) << bundle.error().message;
    bundle_ = new AssetBundle(std::move(*bundle));
    // Built from bundle_'s entries, so bundle_ is kept for as long as the table; TearDownTestSuite
    // deletes the table first.
    table_ = new std::shared_ptr<const AssetTable>(
        std::make_shared<const AssetTable>(bundle_entries(*bundle_), bundle_->script_hashes));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete table_;
    delete bundle_;
    delete dir_;
  }

  static fs::path* dir_;
  static AssetBundle* bundle_;
  static std::shared_ptr<const AssetTable>* table_;
};
fs::path* AssetServing::dir_ = nullptr;
AssetBundle* AssetServing::bundle_ = nullptr;
std::shared_ptr<const AssetTable>* AssetServing::table_ = nullptr;

// A path that matches no file falls back to /index.html, so client-side routes such as
// /transactions get the page. /about is answered by about.html and /docs by docs/index.html. Names
// are compared after percent-decoding and with case: /favicon%2Esvg finds /favicon.svg, while
// /Index.html matches nothing and gets the page.
TEST_F(AssetServing, AnswersPathsByTheLookupRules) {
  const struct {
    const char* request;
    const char* served;
    const char* type;
  } cases[] = {
      {"/", "/index.html", "text/html"},
      {"", "/index.html", "text/html"},
      {"/index.html", "/index.html", "text/html"},
      {"/transactions", "/index.html", "text/html"},
      {"/transactions/", "/index.html", "text/html"},
      {"/settings/profile", "/index.html", "text/html"},
      {"/assets/index-abc.css", "/assets/index-abc.css", "text/css"},
      {"/assets/index-abc.js", "/assets/index-abc.js", "text/javascript"},
      {"/favicon.svg", "/favicon.svg", "image/svg+xml"},
      {"/favicon%2Esvg", "/favicon.svg", "image/svg+xml"},
      {"/favicon.ico", "/favicon.ico", "image/vnd.microsoft.icon"},
      {"/apple-touch-icon.png", "/apple-touch-icon.png", "image/png"},
      // Typed from the requested path although the page answers.
      {"/assets/gone-123.js", "/index.html", "text/javascript"},
      {"/about", "/about.html", "text/html"},
      {"/docs", "/docs/index.html", "text/html"},
      {"/docs/", "/docs/index.html", "text/html"},
      {"/Index.html", "/index.html", "text/html"},
      // Traversal, encoded separators, NUL and malformed escapes are only table lookups.
      {"/../../etc/passwd", "/index.html", "text/html"},
      {"/%2e%2e/%2e%2e/etc/passwd", "/index.html", "text/html"},
      {"/assets%2Findex-abc.css", "/assets/index-abc.css", "text/css"},
      {"/favicon.svg%00", "/index.html", "text/html"},
      {"/%00", "/index.html", "text/html"},
      {"/%zz", "/index.html", "text/html"},
      {"/favicon%2", "/index.html", "text/html"},
      {"/%", "/index.html", "text/html"},
      {"/%FF%FE", "/index.html", "text/html"},
  };
  AssetServer server(*table_);
  for (const auto& c : cases) {
    const auto response = server.serve(c.request);
    ASSERT_TRUE(response.has_value()) << c.request;
    EXPECT_EQ(response->served_path, c.served) << c.request;
    EXPECT_EQ(response->content_type, c.type) << c.request;
  }
}

// An empty file must give an answer with an empty body rather than count as absent, and a file
// with NUL bytes must come back whole.
TEST_F(AssetServing, DecompressesTheStoredBytes) {
  AssetServer server(*table_);
  EXPECT_EQ(server.serve("/assets/index-abc.js")->bytes(), "console.log(1)");
  EXPECT_EQ(server.serve("/favicon.ico")->bytes(), kIco);
  EXPECT_EQ(server.serve("/assets/theme-x.js")->bytes(), "");
  // Pages are passed as UTF-8 with invalid bytes replaced; a NUL is valid and stays.
  EXPECT_EQ(server.serve("/bad.html")->bytes(), std::string("caf\xEF\xBF\xBD\0!", 8));
}

// Every request decodes its file afresh: two answers of one file are two buffers, whatever path
// reached it, each typed from its own request, and once an answer is dropped its bytes are gone
// (the server holds no decoded copy between requests).
TEST_F(AssetServing, EachRequestDecodesIntoItsOwnBuffer) {
  const std::string page = "<!doctype html><title>Talvik</title>";
  const struct {
    const char* request;
    std::string body;
    const char* type;
  } requests[] = {
      {"/assets/index-abc.js", "console.log(1)", "text/javascript"},
      {"/transactions", page, "text/html"},
      {"/assets/index-abc.css", "body{}", "text/css"},
      {"/assets/gone-123.js", page, "text/javascript"},
      {"/about", "<p>about</p>", "text/html"},
      {"/favicon.ico", kIco, "image/vnd.microsoft.icon"},
  };
  // One server handles both rounds, so a decoded copy kept from the first would show up in the
  // second.
  AssetServer server(*table_);
  std::map<std::string, AssetBytes> earlier;  // served path -> an answer still held
  std::vector<std::weak_ptr<const std::string>> dropped;
  for (int round = 0; round < 2; ++round) {
    for (const auto& r : requests) {
      auto response = server.serve(r.request);
      ASSERT_TRUE(response.has_value()) << r.request;
      EXPECT_EQ(response->bytes(), r.body) << r.request << " round " << round;
      EXPECT_EQ(response->content_type, r.type) << r.request << " round " << round;
      // try_emplace keeps the first answer for each served path and reports whether it was new.
      // Holding that answer matters: the address of a freed buffer could be used again, and two
      // separate buffers would then look shared. Round 0 compares once, when /assets/gone-123.js
      // gets the same /index.html as /transactions; in round 1 all six requests meet an earlier
      // answer.
      const auto [held, first] = earlier.try_emplace(response->served_path, response->body);
      if (!first) {
        EXPECT_NE(held->second.get(), response->body.get()) << r.request << " shares a buffer";
      }
      // A weak reference, so this list does not itself keep the bytes alive.
      dropped.emplace_back(response->body);
    }
  }
  // These are the test's last owning references and the server still exists, so a pointer that has
  // not expired would mean a copy kept outside the test.
  earlier.clear();
  for (const auto& bytes : dropped) EXPECT_TRUE(bytes.expired()) << "a decoded file was kept";
}

// Requests from several threads at once get whole, unmixed files.
TEST_F(AssetServing, ConcurrentRequestsGetTheirOwnFiles) {
  const std::pair<const char*, std::string> files[] = {
      {"/assets/index-abc.js", "console.log(1)"},
      {"/assets/index-abc.css", "body{}"},
      {"/favicon.svg", "<svg/>"},
      {"/about", "<p>about</p>"},
      {"/docs", "<p>docs</p>"},
  };
  AssetServer server(*table_);
  std::atomic<int> wrong = 0;
  {
    // The jthreads join when this block ends, so the count in wrong is final when it is read, and
    // the locals taken by reference outlive the workers.
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < 8; ++t) {
      threads.emplace_back([&, t] {
        for (std::size_t i = 0; i < 500; ++i) {
          // Threads start at different files, so different files are decoded at the same time: at
          // i = 0 thread 3 asks for /about and thread 7 for files[7 % 5], which is /favicon.svg.
          const auto& [path, body] = files[(t + i) % std::size(files)];
          const auto response = server.serve(path);
          if (!response || response->bytes() != body) ++wrong;
        }
      });
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(AssetServing, ScriptHashesAreSortedSha256SourcesOfEveryScript) {
  const auto& hashes = (*table_)->script_hashes();
  // One hash for each .js file in the bundle, the empty one included.
  ASSERT_EQ(hashes.size(), 2u);
  EXPECT_TRUE(std::ranges::is_sorted(hashes, {}, &CspHash::text));
  for (const auto& hash : hashes) {
    EXPECT_EQ(hash.kind, "script");
    // An opening quote, the 7 characters of sha256-, 44 of Base64 for a 32-byte digest and a
    // closing quote make 53.
    EXPECT_EQ(hash.text.size(), 53u);
  }
  // SHA-256 of the empty theme-x.js, and of "console.log(1)".
  EXPECT_EQ(hashes[0].text, "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  EXPECT_EQ(hashes[1].text, script_hash_text("console.log(1)"));
}

// An entry that does not decompress is passed over as if its name were not in the table, so the
// page answers while the type still comes from /app.js.
TEST(AssetTableLookup, CorruptEntryCountsAsAbsent) {
  const auto page = brotli_compress("<p>page</p>");
  ASSERT_TRUE(page.has_value());
  AssetServer server(std::make_shared<const AssetTable>(
      std::vector<EmbeddedAsset>{{"/index.html", *page}, {"/app.js", "not brotli at all"}},
      ScriptHashList{}));
  const auto response = server.serve("/app.js");
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->served_path, "/index.html");
  EXPECT_EQ(response->content_type, "text/javascript");

  // Without /index.html there is nothing to fall back to, so an unknown path gets no answer at
  // all.
  AssetServer no_page(std::make_shared<const AssetTable>(
      std::vector<EmbeddedAsset>{{"/app.js", *page}}, ScriptHashList{}));
  EXPECT_FALSE(no_page.serve("/missing").has_value());
}

// A page reached through a fallback is repaired as UTF-8 like one asked for by its own name:
// the file served, not the path asked for, decides.
TEST(AssetTableLookup, PagesReachedThroughTheFallbacksAreValidUtf8) {
  // Six bytes become eight: the lone E9 byte is replaced by the three bytes of U+FFFD, while the
  // NUL and the exclamation mark stay.
  const auto page = brotli_compress(std::string("caf\xE9\0!", 6));
  ASSERT_TRUE(page.has_value());
  AssetServer server(std::make_shared<const AssetTable>(
      std::vector<EmbeddedAsset>{
          {"/index.html", *page}, {"/about.html", *page}, {"/docs/index.html", *page}},
      ScriptHashList{}));
  const std::pair<const char*, const char*> requests[] = {
      {"/index.html", "/index.html"},         {"/about", "/about.html"},
      {"/docs", "/docs/index.html"},          {"/transactions", "/index.html"},
      {"/assets/gone-123.js", "/index.html"},
  };
  for (const auto& [request, served] : requests) {
    const auto response = server.serve(request);
    ASSERT_TRUE(response.has_value()) << request;
    EXPECT_EQ(response->served_path, served) << request;
    EXPECT_EQ(response->bytes(), std::string("caf\xEF\xBF\xBD\0!", 8)) << request;
  }
}

// The plain size only sizes the output buffer: a missing or wrong one still decodes exactly, and
// a stream cut short or followed by other bytes still fails.
TEST(BrotliDecompress, AnyPlainSizeGivesTheSameBytes) {
  std::string plain;
  for (int i = 0; plain.size() < 300'000; ++i) plain += "row " + std::to_string(i * 7919) + ";";
  const auto compressed = brotli_compress(plain);
  ASSERT_TRUE(compressed.has_value());
  // 0 gives no size; the others are far too small, one byte short, exact and three times too
  // large.
  for (const std::size_t hint :
       {std::size_t{0}, std::size_t{1}, plain.size() - 1, plain.size(), plain.size() * 3}) {
    const auto body = brotli_decompress(*compressed, hint);
    ASSERT_TRUE(body.has_value()) << hint;
    EXPECT_EQ(*body, plain) << hint;
  }
  // The exact size is given in both calls, so it is the stream's end and not the hint that makes
  // them fail.
  EXPECT_FALSE(brotli_decompress(compressed->substr(0, compressed->size() / 2), plain.size()));
  EXPECT_FALSE(brotli_decompress(*compressed + "x", plain.size()));
}

// The table generated from the built interface decodes to files whose scripts match its list.
TEST(EmbeddedAssets, GeneratedTableIsConsistent) {
  const auto& table = talvik::embedded_assets();
  ASSERT_TRUE(table.find("/index.html").has_value());
  std::vector<std::string> script_hashes;
  for (const auto path : table.paths()) {
    ASSERT_TRUE(path.starts_with("/")) << path;
    const auto file = table.find_file(path);
    ASSERT_TRUE(file.has_value()) << path;
    const auto body = brotli_decompress(file->compressed);
    ASSERT_TRUE(body.has_value()) << path;
    // Decompression succeeds with a wrong size too, so an incorrect plain_size would go unnoticed
    // without this check.
    EXPECT_EQ(file->plain_size, body->size()) << path;
    // The hash is taken over the decompressed bytes, because a browser hashes the script it
    // receives, not the stored form.
    if (path.ends_with(".js")) script_hashes.push_back(script_hash_text(*body));
  }
  // The paths need not come in hash order. Sorting this side alone means the comparison also fails
  // if the table's own list is unsorted, lacks a hash or has one too many.
  std::ranges::sort(script_hashes);
  std::vector<std::string> listed;
  for (const auto& hash : table.script_hashes()) listed.push_back(hash.text);
  EXPECT_EQ(listed, script_hashes);
  // The page must have an entry here, and that entry must list no inline scripts.
  EXPECT_EQ(table.inline_script_hashes().at("/index.html"), ScriptHashList{});
}

}  // namespace
}  // namespace talvik::platform
