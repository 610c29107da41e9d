#pragma once
// The difficulty-case numbers that steer play, with the range in which the
// game still plays. They come from a remote reply or from the store, so
// neither source is trusted: a reply value outside its range counts as
// absent from the reply, a stored one reads as its load default. Every
// range holds 0, the value of a reply text that does not parse.
namespace caserange {

struct Range {
    double low, high;
    // NaN is outside every range.
    constexpr bool holds(double v) const { return v >= low && v <= high; }
};

// Ball gravity: 0 or less is none. Above 0 a bounce leaves at
// 60 - 5.05 x gravity units a second, so at 10 the ball still hops (at 9.5)
// and from 11.9 on it could not leave a layer at all.
inline constexpr Range kGravity{0.0, 10.0};
// Scale of the difficulty curve ("compare", stored as "casevalue"): 0
// flattens the curve, 0.5 to 1 are the defaults. At 2 the last adapted
// levels already aim past the hardest row of the table, and each unit of
// target beyond it adds layers to every tower.
inline constexpr Range kCaseValue{0.0, 2.0};
// Offset of the target ("addvalue"; 1 by default in Simplified Chinese).
// The table's row targets span about 0.7 to 5.1: 2 either way moves a
// target across half of them.
inline constexpr Range kAddValue{-2.0, 2.0};
// First adapted level number ("slevel"): the adaptation only runs on levels
// 1 to 101, so a larger number could never come due.
inline constexpr Range kFirstLevel{0.0, 101.0};

}  // namespace caserange
