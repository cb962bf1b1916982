#pragma once
// Where a hipped roof's four planes meet: the one rule that its roof area, its drawings and the
// ridge and mean roof heights of a section or the common roof all take.

namespace brv {

// Where the four planes of a hipped roof meet: planes A & B (row 1) rise from the walls along the
// entered ridge with slope s1, the hip ends C & D (row 2) from the walls across it with slope s2 (rise
// per 12), over a span S across the entered ridge and a length L along it. Each plane rises from its
// eave at its own slope and the roof is the lowest of the four, so the ridge is where the pair that
// meets lower meets: A & B at s1 (S / 2) / 12 above the eaves, C & D at s2 (L / 2) / 12. Turned: the
// hip ends meet lower (ends too flat for A & B's ridge would overlap), the ridge runs across the span
// and A & B are the triangles; where both pairs meet at once (a pyramid) it is not turned.
template <class T>
struct HipRidge {
    bool Turned = false;
    T Rise = 0;  // the ridge above the eaves, in the unit of S and L
};
template <class T>
HipRidge<T> HippedRidge(T S, T L, T s1, T s2) {
    const T sides = s1 * (S / 2) / 12;  // where A & B meet
    const T ends = s2 * (L / 2) / 12;   // where C & D meet
    if (sides <= ends) return {false, sides};
    return {true, ends};
}

}  // namespace brv
