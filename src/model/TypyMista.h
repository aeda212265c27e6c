#pragma once
// The place kinds, for code that needs them without the place record.

// Place kinds 0..96 (index into NazevTypuMista).
inline constexpr int PocetTypuMista = 97;
inline constexpr int TypTuristickaZnamka = 81;
inline constexpr int TypBezeckyRozcestnik = 82;
inline constexpr int TypSkiareal = 91;
