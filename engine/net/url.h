#pragma once
// Request addresses built from a server's base address, a path and query
// pairs. Every query key and value is percent-encoded, so a value can never
// add a key of its own or cut the address short.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// Every byte outside the unreserved set (A-Z a-z 0-9 - . _ ~) as %XX.
std::string PercentEncode(std::string_view text);

// base + path + "?k=v&k=v". A slash at the seam is not doubled. An empty
// base gives an empty address: no server is configured, and a request to
// it fails at once without touching the network.
std::string BuildUrl(std::string_view base, std::string_view path, const QueryPairs& query = {});

// The body of an application/x-www-form-urlencoded POST.
std::string FormEncode(const QueryPairs& fields);

}  // namespace engine
