/*
 * Splits an absolute URL into normalised parts and writes them back as text. parse_url cleans the
 * input, takes the scheme, cuts off fragment and query, then hands the remainder to the authority,
 * host and path helpers; the first failure ends the parse and is returned. The scheme is settled
 * first because it decides whether backslashes separate, how hosts are read, which query
 * characters are escaped and which port is dropped. href and origin join the stored parts without
 * encoding them again.
 */
#include "platform/url.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "platform/gobject_ptr.h"
#include "platform/percent.h"

namespace talvik::platform {

namespace {

constexpr std::string_view kRelative = "relative URL without a base";
constexpr std::string_view kEmptyHost = "empty host";
constexpr std::string_view kBadPort = "invalid port number";
constexpr std::string_view kBadIpv4 = "invalid IPv4 address";
constexpr std::string_view kBadIpv6 = "invalid IPv6 address";
constexpr std::string_view kBadDomainChar = "invalid domain character";
constexpr std::string_view kBadIdn = "invalid international domain name";

std::unexpected<Error> failure(std::string_view text) { return fail(std::string(text)); }

// The cast matters: isalpha is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool is_alpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return hex_digit_value(c) >= 0; }

std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// These schemes need stricter rules: a backslash counts as a slash, the host is read as a domain
// or IPv4 address, and an empty path becomes "/".
bool is_special(std::string_view scheme) {
  return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" ||
         scheme == "ftp" || scheme == "file";
}

// "file" and unknown schemes have no default, so a port given with an unknown scheme is kept as
// written.
std::optional<std::uint16_t> default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return std::nullopt;
}

// ---- percent-encoding ----------------------------------------------------------------------

enum class EncodeSet { C0Control, Fragment, Query, SpecialQuery, Path, Userinfo };

// Control, DEL and non-ASCII bytes are escaped in every set; the switch adds the printable
// characters that would be misread in that part. A percent sign is in no set, so existing escapes
// such as "%20" pass through instead of becoming "%2520".
bool in_set(unsigned char c, EncodeSet set) {
  if (c < 0x20 || c > 0x7E) return true;
  const auto any_of = [c](std::string_view chars) {
    return chars.find(static_cast<char>(c)) != std::string_view::npos;
  };
  switch (set) {
    case EncodeSet::C0Control:
      return false;
    case EncodeSet::Fragment:
      return any_of(" \"<>`");
    case EncodeSet::Query:
      return any_of(" \"#<>");
    case EncodeSet::SpecialQuery:
      return any_of(" \"#<>'");
    case EncodeSet::Path:
      return any_of(" \"#<>?`{}");
    case EncodeSet::Userinfo:
      return any_of(" \"#<>?`{}/:;=@[\\]^|");
  }
  return false;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: "é" turns into
// "%C3%A9".
std::string encode(std::string_view input, EncodeSet set) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(input.size());
  for (const char ch : input) {
    const auto c = static_cast<unsigned char>(ch);
    if (in_set(c, set)) {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

// ---- hosts ---------------------------------------------------------------------------------

bool is_forbidden_host_char(char c) {
  // The explicit length is needed because the list begins with a NUL, which would otherwise end
  // the string at once and leave it empty.
  return std::string_view("\0\t\n\r #/:<>?@[\\]^|", 17).find(c) != std::string_view::npos;
}

bool is_forbidden_domain_char(char c) {
  const auto u = static_cast<unsigned char>(c);
  return is_forbidden_host_char(c) || u <= 0x1F || c == '%' || u == 0x7F;
}

// One IPv4 part: decimal, "0x" hexadecimal or leading-zero octal. Values above 2^32 are
// clamped: they fail the range check either way.
std::optional<std::uint64_t> ipv4_number(std::string_view part) {
  if (part.empty()) return std::nullopt;
  int radix = 10;
  if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
    radix = 16;
    part.remove_prefix(2);
  } else if (part.size() >= 2 && part[0] == '0') {
    radix = 8;
    part.remove_prefix(1);
  }
  // A bare "0x" has no digits left here and yields 0. The clamp at 2^40 keeps the multiplication
  // far from 64-bit overflow however many digits follow.
  std::uint64_t value = 0;
  for (const char c : part) {
    const bool ok = radix == 16 ? is_hex(c) : radix == 8 ? (c >= '0' && c <= '7') : is_digit(c);
    if (!ok) return std::nullopt;
    value = std::min<std::uint64_t>(
        value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(hex_digit_value(c)),
        std::uint64_t{1} << 40);
  }
  return value;
}

// One trailing dot is dropped, so "1.2.3.4." still has four parts. The result holds at least one
// part, even for empty input, which lets callers use back() without a check.
std::vector<std::string_view> split_dots(std::string_view input) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const auto dot = input.find('.', start);
    parts.push_back(input.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
  return parts;
}

// Decides whether a host must be an IPv4 address. The plain digit test comes first because "09" is
// not valid octal, yet a host ending in it has to be refused as a bad address rather than accepted
// as a domain.
bool ends_in_number(std::string_view domain) {
  const auto parts = split_dots(domain);
  const auto last = parts.back();
  if (last.empty()) return false;
  if (std::all_of(last.begin(), last.end(), is_digit)) return true;
  return ipv4_number(last).has_value();
}

Result<std::string> parse_ipv4(std::string_view input) {
  const auto parts = split_dots(input);
  if (parts.size() > 4) return failure(kBadIpv4);
  std::vector<std::uint64_t> numbers;
  for (const auto part : parts) {
    auto n = ipv4_number(part);
    if (!n) return failure(kBadIpv4);
    numbers.push_back(*n);
  }
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return failure(kBadIpv4);
  }
  // The part count is between 1 and 4 here, so the limit runs from 2^32 for one part down to 2^8
  // for four.
  const std::uint64_t limit = std::uint64_t{1} << (8 * (5 - numbers.size()));
  if (numbers.back() >= limit) return failure(kBadIpv4);
  std::uint64_t address = numbers.back();
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) address += numbers[i] << (8 * (3 - i));
  std::string out;
  for (int shift = 24; shift >= 0; shift -= 8) {
    if (!out.empty()) out.push_back('.');
    out += std::to_string((address >> shift) & 0xFF);
  }
  return out;
}

// Takes the text between the brackets and returns it with the brackets restored. Pieces are filled
// from the left, and where "::" occurs the ones after it are moved to the end afterwards.
Result<std::string> parse_ipv6(std::string_view in) {
  std::array<std::uint16_t, 8> address{};
  std::size_t piece = 0;
  std::optional<std::size_t> compress;
  std::size_t p = 0;
  // Reading past the end gives NUL, which matches no digit or separator, so lookahead needs no
  // bounds check.
  const auto at = [&](std::size_t i) { return i < in.size() ? in[i] : '\0'; };
  if (at(p) == ':') {
    if (at(p + 1) != ':') return failure(kBadIpv6);
    p += 2;
    // The "::" takes up one zero piece itself, and compress records the index just after it. A
    // second "::" is refused later because the gap could then not be placed.
    compress = ++piece;
  }
  while (p < in.size()) {
    if (piece == 8) return failure(kBadIpv6);
    if (in[p] == ':') {
      if (compress) return failure(kBadIpv6);
      ++p;
      compress = ++piece;
      continue;
    }
    unsigned value = 0;
    std::size_t length = 0;
    while (length < 4 && p < in.size() && is_hex(in[p])) {
      value = value * 16 + static_cast<unsigned>(hex_digit_value(in[p]));
      ++p;
      ++length;
    }
    if (at(p) == '.') {
      // An IPv4 address in the last two pieces.
      if (length == 0) return failure(kBadIpv6);
      // The digits were just read as hexadecimal; step back and read them again as decimal. Two
      // pieces must still be free, hence the limit of 6.
      p -= length;
      if (piece > 6) return failure(kBadIpv6);
      int seen = 0;
      while (p < in.size()) {
        if (seen > 0) {
          if (in[p] == '.' && seen < 4) {
            ++p;
          } else {
            return failure(kBadIpv6);
          }
        }
        if (!is_digit(at(p))) return failure(kBadIpv6);
        std::optional<unsigned> number;
        while (is_digit(at(p))) {
          const auto digit = static_cast<unsigned>(in[p] - '0');
          if (!number) {
            number = digit;
          } else if (*number == 0) {
            // A digit after a leading zero is refused, so "01" cannot be taken for octal.
            return failure(kBadIpv6);
          } else {
            number = *number * 10 + digit;
          }
          if (*number > 255) return failure(kBadIpv6);
          ++p;
        }
        // Two decimal numbers share one 16-bit piece: 192 and 168 give 192 * 256 + 168, or c0a8.
        // The piece index moves on after the second and fourth number.
        address[piece] = static_cast<std::uint16_t>(address[piece] * 0x100 + *number);
        ++seen;
        if (seen == 2 || seen == 4) ++piece;
      }
      if (seen != 4) return failure(kBadIpv6);
      break;
    }
    if (at(p) == ':') {
      ++p;
      // A single colon at the end promises a piece that never comes. For "1::" text remains here,
      // and the next round handles the second colon.
      if (p == in.size()) return failure(kBadIpv6);
    } else if (p < in.size()) {
      return failure(kBadIpv6);
    }
    address[piece++] = static_cast<std::uint16_t>(value);
  }
  if (compress) {
    // Moves the pieces after "::" to the end, last one first. For "::1", address[1] holds 1 and
    // compress is 1, so one swap exchanges address[7] and address[1], leaving zeros before it.
    std::size_t swaps = piece - *compress;
    piece = 7;
    while (piece != 0 && swaps > 0) {
      std::swap(address[piece], address[*compress + swaps - 1]);
      --piece;
      --swaps;
    }
  } else if (piece != 8) {
    return failure(kBadIpv6);
  }

  // Serialise with the first longest run of two or more zero pieces compressed.
  std::size_t best_start = 8, best_len = 1;
  for (std::size_t i = 0; i < 8;) {
    std::size_t j = i;
    while (j < 8 && address[j] == 0) ++j;
    // The strict comparison keeps the earlier of two equal runs, and starting best_len at 1 leaves
    // a lone zero piece written out. If no run qualifies, best_start stays 8, an index the output
    // loop never reaches.
    if (j - i > best_len) {
      best_start = i;
      best_len = j - i;
    }
    i = j == i ? i + 1 : j;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "[";
  bool ignore0 = false;
  for (std::size_t i = 0; i < 8; ++i) {
    if (ignore0 && address[i] == 0) continue;
    ignore0 = false;
    if (i == best_start) {
      // The piece before has already written its colon, so one more completes "::"; at the very
      // start both are needed.
      out += i == 0 ? "::" : ":";
      ignore0 = true;
      continue;
    }
    std::string piece_text;
    unsigned v = address[i];
    // The body runs at least once, so a zero piece is written as "0" and not as nothing.
    do {
      piece_text.insert(piece_text.begin(), kHex[v & 0xF]);
      v >>= 4;
    } while (v != 0);
    out += piece_text;
    if (i != 7) out.push_back(':');
  }
  out.push_back(']');
  return out;
}

// Pure ASCII names are just lowercased. Others must be valid UTF-8 before GLib converts them; that
// validation also refuses embedded NULs, so c_str() passes on the whole name.
Result<std::string> domain_to_ascii(const std::string& domain) {
  const bool ascii = std::all_of(domain.begin(), domain.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return lower(domain);
  if (!g_utf8_validate_len(domain.data(), domain.size(), nullptr)) return failure(kBadIdn);
  GCharPtr converted(g_hostname_to_ascii(domain.c_str()));
  if (!converted) return failure(kBadIdn);
  return lower(converted.get());
}

// Brackets mean IPv6 under any scheme. For special schemes the order matters: the name is decoded
// and converted before the character check, so an escaped slash as in "a%2Fb" is refused, and the
// IPv4 test sees the final text.
Result<std::string> parse_host(std::string_view input, bool special) {
  if (input.starts_with('[')) {
    if (!input.ends_with(']')) return failure(kBadIpv6);
    return parse_ipv6(input.substr(1, input.size() - 2));
  }
  if (!special) {
    // An opaque host: kept as written, control and non-ASCII bytes percent-encoded.
    for (const char c : input) {
      if (is_forbidden_host_char(c)) return failure(kBadDomainChar);
    }
    return encode(input, EncodeSet::C0Control);
  }
  const std::string domain = percent_decode(input);
  auto ascii = domain_to_ascii(domain);
  if (!ascii) return ascii;
  if (ascii->empty()) return failure(kEmptyHost);
  for (const char c : *ascii) {
    if (is_forbidden_domain_char(c)) return failure(kBadDomainChar);
  }
  if (ends_in_number(*ascii)) return parse_ipv4(*ascii);
  return ascii;
}

// ---- path ----------------------------------------------------------------------------------

bool is_single_dot(std::string_view s) { return s == "." || lower(s) == "%2e"; }

// Escaped dots count as dots, so "%2e%2E" climbs a level just as ".." does.
bool is_double_dot(std::string_view s) {
  const auto l = lower(s);
  return l == ".." || l == ".%2e" || l == "%2e." || l == "%2e%2e";
}

// `input` starts with a separator, or is empty.
std::string parse_path(std::string_view input, bool special) {
  if (input.empty()) return special ? "/" : "";
  const auto is_sep = [special](char c) { return c == '/' || (special && c == '\\'); };
  std::vector<std::string> segments;
  std::size_t start = 1;
  for (;;) {
    std::size_t end = start;
    while (end < input.size() && !is_sep(input[end])) ++end;
    const auto segment = input.substr(start, end - start);
    const bool last = end >= input.size();
    if (is_double_dot(segment)) {
      // Climbing above the root is ignored: "/../a" becomes "/a".
      if (!segments.empty()) segments.pop_back();
      // A path ending in a dot segment names a directory, so an empty segment keeps the final
      // slash: "/a/b/.." becomes "/a/".
      if (last) segments.emplace_back();
    } else if (is_single_dot(segment)) {
      if (last) segments.emplace_back();
    } else {
      segments.push_back(encode(segment, EncodeSet::Path));
    }
    if (last) break;
    start = end + 1;
  }
  std::string path;
  for (const auto& s : segments) path += "/" + s;
  return path;
}

// ---- authority -----------------------------------------------------------------------------

Result<void> parse_authority(std::string_view authority, Url& url, bool special) {
  // The last "@" ends the credentials, so in "a@b@host" the user name is "a@b", stored as "a%40b".
  // The first colon before it separates the password, which may contain further colons.
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    const auto userinfo = authority.substr(0, at);
    const auto colon = userinfo.find(':');
    url.username = encode(userinfo.substr(0, colon), EncodeSet::Userinfo);
    if (colon != std::string_view::npos) {
      url.password = encode(userinfo.substr(colon + 1), EncodeSet::Userinfo);
    }
    authority.remove_prefix(at + 1);
    if (authority.empty()) return failure(kEmptyHost);
  }
  // Colons inside brackets belong to an IPv6 address: in "[::1]:8080" the port starts at the colon
  // after the bracket.
  std::size_t colon = std::string_view::npos;
  bool in_brackets = false;
  for (std::size_t i = 0; i < authority.size(); ++i) {
    if (authority[i] == '[') in_brackets = true;
    if (authority[i] == ']') in_brackets = false;
    if (authority[i] == ':' && !in_brackets) {
      colon = i;
      break;
    }
  }
  const auto host_text = authority.substr(0, colon);
  if (host_text.empty() && (special || colon != std::string_view::npos)) {
    return failure(kEmptyHost);
  }
  auto host = parse_host(host_text, special);
  if (!host) return std::unexpected(host.error());
  url.host = std::move(*host);
  if (colon == std::string_view::npos) return {};
  const auto port_text = authority.substr(colon + 1);
  // A colon with nothing after it, as in "example.com:", is accepted as no port.
  if (port_text.empty()) return {};
  std::uint32_t port = 0;
  for (const char c : port_text) {
    if (!is_digit(c)) return failure(kBadPort);
    port = port * 10 + static_cast<std::uint32_t>(c - '0');
    // Checking after each digit keeps the value small, so a long run of digits cannot overflow.
    if (port > 65535) return failure(kBadPort);
  }
  // Needs url.scheme to be set already. Port 443 is dropped for "https" but kept for "http".
  if (default_port(url.scheme) != port) url.port = static_cast<std::uint16_t>(port);
  return {};
}

std::string_view trim_controls(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 0x20) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 0x20) s.remove_suffix(1);
  return s;
}

}  // namespace

Result<Url> parse_url(std::string_view raw) {
  std::string input;
  // Spaces and controls are trimmed at the ends, while tabs and line breaks are removed
  // everywhere, so a URL wrapped over two lines still parses.
  for (const char c : trim_controls(raw)) {
    if (c != '\t' && c != '\n' && c != '\r') input.push_back(c);
  }
  std::string_view rest = input;

  // Without a base, text lacking a scheme is an error: "/a" and "example.com/a" both end here or
  // at the colon check below. "localhost:80" passes, with "localhost" as its scheme and "80" as an
  // opaque path.
  if (rest.empty() || !is_alpha(rest[0])) return failure(kRelative);
  std::size_t i = 1;
  while (i < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[i])) != 0 ||
                             rest[i] == '+' || rest[i] == '-' || rest[i] == '.')) {
    ++i;
  }
  if (i >= rest.size() || rest[i] != ':') return failure(kRelative);

  Url url;
  url.scheme = lower(rest.substr(0, i));
  rest.remove_prefix(i + 1);
  const bool special = is_special(url.scheme);

  // The fragment is cut before the query because it may contain a question mark: "#b?c" is all
  // fragment. Both go before the path is split, so slashes inside them separate nothing.
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
    url.fragment = encode(rest.substr(hash + 1), EncodeSet::Fragment);
    rest = rest.substr(0, hash);
  }
  if (const auto question = rest.find('?'); question != std::string_view::npos) {
    url.query =
        encode(rest.substr(question + 1), special ? EncodeSet::SpecialQuery : EncodeSet::Query);
    rest = rest.substr(0, question);
  }

  const auto is_sep = [special](char c) { return c == '/' || (special && c == '\\'); };
  if (url.scheme == "file") {
    if (rest.size() >= 2 && is_sep(rest[0]) && is_sep(rest[1])) {
      rest.remove_prefix(2);
      std::size_t end = 0;
      while (end < rest.size() && !is_sep(rest[end])) ++end;
      const auto host_text = rest.substr(0, end);
      std::string host;
      if (!host_text.empty()) {
        auto parsed = parse_host(host_text, true);
        if (!parsed) return std::unexpected(parsed.error());
        if (*parsed != "localhost") host = std::move(*parsed);
      }
      url.host = std::move(host);
      rest.remove_prefix(end);
    } else {
      url.host = std::string();
    }
    // parse_path skips its first character, so a missing leading separator is added: "file:a" gets
    // the path "/a".
    const std::string rooted =
        !rest.empty() && is_sep(rest[0]) ? std::string(rest) : "/" + std::string(rest);
    url.path = parse_path(rooted, true);
    return url;
  }

  if (special) {
    while (!rest.empty() && is_sep(rest[0])) rest.remove_prefix(1);
  } else if (rest.starts_with("//")) {
    rest.remove_prefix(2);
  } else if (rest.starts_with('/')) {
    url.path = parse_path(rest, false);
    return url;
  } else {
    url.path = encode(rest, EncodeSet::C0Control);  // an opaque path (mailto:, data:)
    return url;
  }

  std::size_t end = 0;
  while (end < rest.size() && !is_sep(rest[end])) ++end;
  if (auto done = parse_authority(rest.substr(0, end), url, special); !done) {
    return std::unexpected(done.error());
  }
  url.path = parse_path(rest.substr(end), special);
  return url;
}

// Leaves out the credentials, and shows a port just when it differs from the scheme's default.
std::string Url::origin() const {
  std::string out = scheme + "://" + host.value_or("");
  if (port) out += ":" + std::to_string(*port);
  return out;
}

std::string Url::href() const {
  std::string out = scheme + ":";
  if (host) {
    out += "//";
    if (!username.empty() || !password.empty()) {
      out += username;
      if (!password.empty()) out += ":" + password;
      out += "@";
    }
    out += *host;
    if (port) out += ":" + std::to_string(*port);
  } else if (path.starts_with("//")) {
    // Without a host, a path such as "//a" would be read back as an authority. The added "/."
    // prevents that and disappears as a dot segment on the next parse.
    out += "/.";
  }
  out += path;
  if (query) out += "?" + *query;
  if (fragment) out += "#" + *fragment;
  return out;
}

}  // namespace talvik::platform
