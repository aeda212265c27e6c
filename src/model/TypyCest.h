#pragma once
// The path kinds, the highest marking codes and the rule codes, for code
// that needs them without the path record.

// Path kinds 0..11 (index into NazevTypuCesty).
inline constexpr int PocetTypuCesty = 12;
// The highest code of each marking table; codes above it are dropped on read.
inline constexpr int MaxZnaceniCyklo = 12;
inline constexpr int MaxZnaceniPesi = 12;
inline constexpr int MaxZnaceniLyze = 10;
// SpecialniCesta: 0 normal, 1 bridge, 2 tunnel, 3 legacy ski pole marking.
inline constexpr int MaxSpecialniCesta = 3;

// Rule codes.
inline constexpr int CykloZakazVjezdu = 8;
inline constexpr int CykloJednosmerka = 11;
inline constexpr int PesiExponovanyUsek = 11;
inline constexpr int PesiJednosmerka = 12;
inline constexpr int LyzeTycoveZnaceni = 10;
