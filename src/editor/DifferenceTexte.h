#pragma once
// The difference between two states of a plan's text, line by line, kept
// compressed: an edit changes a few lines of a plan's thousands, so the
// journal keeps what changed instead of the whole text.

#include <string>
#include <string_view>

namespace ostralune {

// What turns `de` into `vers`. Either the texts have as many lines and the
// changed ones are kept with their numbers, or the lines between their
// common beginning and end are. Throws std::bad_alloc or std::runtime_error
// (compression).
std::string Difference(std::string_view de, std::string_view vers);

// `vers` again from `de` and the difference. Throws std::runtime_error for
// a difference that does not belong to `de`.
std::string Appliquer(std::string_view de, std::string_view difference);

}  // namespace ostralune
