#pragma once

#include <cstddef>
#include <string_view>

namespace runovnik {

// Extended grapheme clusters of UTF-8 text: what a reader takes for one
// character, a letter with its marks, a flag, an emoji sequence, CR LF. A
// byte that is no part of well-formed UTF-8 stands alone, and a cluster
// ends after 31 code points at most.

// Unicode's stream-safe text format (UAX #15) puts no more than 30 marks on
// one base: a longer run is taken as several clusters, so that a paste of
// marks alone cannot pass for a single character.
inline constexpr std::size_t kMostPointsInCluster = 31;

// Where the cluster that begins at `at` ends.
[[nodiscard]] std::size_t ClusterEnd(std::string_view text, std::size_t at);

// Where the cluster that ends at `end` begins, no further back than `floor`,
// which must be a boundary itself.
[[nodiscard]] std::size_t ClusterStart(std::string_view text, std::size_t end, std::size_t floor);

// The Unicode version of the break classes.
[[nodiscard]] std::string_view GraphemeDataVersion();

} // namespace runovnik
