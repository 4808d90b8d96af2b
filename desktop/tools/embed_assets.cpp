// Build step: embeds the built interface (every file Brotli-compressed, SHA-256 hashes of the
// scripts) as C++ source defining talvik::embedded_assets().
//   talvik_embed_assets <dist-dir> <out.cpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/asset_bundle.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: talvik_embed_assets <dist-dir> <out.cpp>\n", stderr);
    return 2;
  }
  const auto bundle = talvik::platform::bundle_directory(argv[1]);
  if (!bundle) {
    std::fprintf(stderr, "talvik_embed_assets: %s\n", bundle.error().message.c_str());
    return 1;
  }
  if (bundle->files.empty()) {
    std::fprintf(stderr, "talvik_embed_assets: %s holds no files\n", argv[1]);
    return 1;
  }
  // Write beside the target and rename, so an interrupted build never leaves half a file.
  const std::filesystem::path out = argv[2];
  const std::filesystem::path partial = out.string() + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << talvik::platform::render_embedded_source(*bundle);
    if (!file.flush()) {
      std::fprintf(stderr, "talvik_embed_assets: cannot write %s\n", partial.c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, out, ec);
  if (ec) {
    std::fprintf(stderr, "talvik_embed_assets: cannot write %s: %s\n", out.c_str(),
                 ec.message().c_str());
    return 1;
  }
  return 0;
}
