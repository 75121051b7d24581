// convert/line_pieces.h: what LineWriter::Put builds a line from. A part is text
// written as it is, or a piece that writes itself in place: it tells the most bytes it
// can write, and writes no more. The pieces that convert text as they write it are in
// text_pieces.h.
#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>

namespace vexil {

/// True where line rooms check what their parts write: debug builds and the sanitizer
/// and fuzz builds (VEXIL_CHECKED_BUILD).
#if !defined(NDEBUG) || defined(VEXIL_CHECKED_BUILD)
inline constexpr bool kCheckedRooms = true;
#else
inline constexpr bool kCheckedRooms = false;
#endif

/// A piece of a line that writes itself (LineWriter::Put): WriteAt(to) writes at most
/// MaxSize() bytes at `to` and gives the end of the bytes written.
template <class Piece>
concept LinePiece = requires(const Piece& piece, char* to) {
  { piece.MaxSize() } -> std::convertible_to<std::size_t>;
  { piece.WriteAt(to) } -> std::same_as<char*>;
};

/// What LineWriter::Put takes: a LinePiece, or text written as it is.
template <class Piece>
concept LinePart = LinePiece<Piece> || std::convertible_to<const Piece&, std::string_view>;

/// The line end of every written line.
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace vexil
