#pragma once
// The messages that the diary and the service log files show; "#" stands
// for the file's path. A failed write shows the program's own message of the
// message table (Zpravy().Form1.SouborNeulozen).
inline constexpr const char* ZpravaChybaCteni = "Chyba čtení z disku, soubor # se nepodařilo otevřít.";
inline constexpr const char* ZpravaPoskozenySoubor =
    "Soubor # je poškozený: končí uprostřed záznamu nebo není v platném tvaru. Nic z něj nebylo převzato "
    "pod jeho jménem.";
