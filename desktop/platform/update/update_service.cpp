/*
 * Carries an update from the manifest to the restarted program. create parses the public key and
 * the running version up front and fails if either is malformed. check fetches the manifest and
 * answers a newer release or nothing; download takes that release and returns its package only
 * after verify_package has accepted it. install then writes those bytes over the executable, and
 * restart switches to it. The steps store nothing in the service, so the caller passes release and
 * package along.
 */
#include "platform/update/update_service.h"

#include <string>
#include <string_view>

#include "platform/update/https_fetch.h"
#include "platform/update/install.h"

namespace talvik::platform::update {
namespace {

FetchOptions fetch_options(const Environment& environment, std::size_t max_bytes,
                           std::chrono::seconds timeout) {
  FetchOptions options;
  options.max_bytes = max_bytes;
  options.timeout = timeout;
  options.user_agent = "Talvik/" + environment.running_version;
#ifdef TALVIK_TEST_BUILD
  // In other builds ca_file stays empty and curl's default trust store applies.
  options.ca_file = environment.test_ca_file;
#endif
  return options;
}

// The view borrows the bytes, so the vector must outlive it; check keeps the body alive through
// both parses.
std::string_view as_text(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

Result<UpdateService> UpdateService::create(Settings settings, Environment environment) {
  auto key = PublicKey::from_setting(settings.pubkey);
  if (!key) return std::unexpected(key.error());
  auto running = Version::parse(environment.running_version);
  if (!running) return std::unexpected(running.error());
  // The moves come last because the key and the version are parsed from these same objects.
  return UpdateService(std::move(settings), std::move(environment), *key, std::move(*running));
}

Result<std::optional<Release>> UpdateService::check() const {
  const auto body = https_get(
      settings_.endpoint, fetch_options(environment_, kMaxManifestBytes, std::chrono::seconds{60}));
  if (!body) return std::unexpected(body.error());
  auto release = parse_manifest(as_text(*body));
  if (!release) return std::unexpected(release.error());
  const auto offered = Version::parse(release->version);
  if (!offered) return fail("the update manifest has an " + offered.error().message);
  // An equal or older version is a normal outcome, answered with an empty optional. Because this
  // precedes select_platform, a manifest without a package for this platform is an error only when
  // it offers something newer.
  if (*offered <= running_) return std::optional<Release>{};
  auto selected = select_platform(as_text(*body), std::move(*release), environment_.platform);
  if (!selected) return std::unexpected(selected.error());
  return std::optional<Release>{std::move(*selected)};
}

Result<std::vector<std::uint8_t>> UpdateService::download(const Release& release) const {
  // A malformed signature needs no download to be refused.
  if (const auto signature = Signature::parse(release.signature); !signature) {
    return std::unexpected(signature.error());
  }
  // A package gets 30 minutes in all, against one minute for the manifest; the stall limit in
  // https_get still ends a dead transfer sooner.
  auto package = https_get(
      release.url, fetch_options(environment_, kMaxPackageBytes, std::chrono::seconds{1800}));
  if (!package) return std::unexpected(package.error());
  // The version announced by the manifest must also appear in the signed comment, so the manifest
  // alone cannot relabel a package.
  if (auto verified = verify_package(key_, release.signature, *package, release.version);
      !verified) {
    return std::unexpected(verified.error());
  }
  return package;
}

// Does no checking of its own: pass only bytes that download returned.
Result<void> UpdateService::install(std::span<const std::uint8_t> package) const {
  return install_executable(environment_.executable, package);
}

// On success this does not return, so no destructors run in the old process and unfinished work
// must be completed beforehand.
Result<void> UpdateService::restart() const { return exec_executable(environment_.executable); }

}  // namespace talvik::platform::update
