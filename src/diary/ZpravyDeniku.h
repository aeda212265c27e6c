#pragma once
// The messages that the diary and the service log files show; "#" stands
// for the file's path.
inline constexpr const char* ZpravaChybaCteni = "Chyba čtení z disku, soubor # se nepodařilo otevřít.";
inline constexpr const char* ZpravaPoskozenySoubor =
    "Soubor # je poškozený: končí uprostřed záznamu nebo není v platném tvaru. Nic z něj nebylo převzato "
    "pod jeho jménem.";
inline constexpr const char* ZpravaChybaZapisu = "Chyba zápisu na disk, soubor se nepodařilo uložit.";
