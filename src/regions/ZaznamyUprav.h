#pragma once
// Helpers that undo, redo and the replay share for the records of journal
// lines.
#include <optional>
#include <string_view>

class TOblast;
class TUzel;
class THrana;
class TData;

// The id of a text record (its first field); none when it is no number.
std::optional<int> IdZaznamu(std::string_view zaznam);

// Takes the path out of its end places' lists.
void OdpojCestu(THrana& cesta);

// Every field of `z` into `c`, but `c` keeps its paths.
void PrevezmiMisto(TUzel& z, TUzel& c);
// The fields a "DATA|" record carries, without the offset and size.
void PrevezmiData(const TData& z, TData& c);

// A media item made from a "DATA|" record: the file it names as its source
// is appended to the media stream under a new id (NoveIdDat). Null, and
// nothing changed, when that file is missing or cannot be read.
TData* PridejDataZeSouboru(TOblast& oblast, std::string_view zaznam);
// The same for undo and redo: the bytes kept under the record
// (TOblast::BajtyUprav) come first, the source file only without them.
TData* PridejDataZpet(TOblast& oblast, std::string_view zaznam);
// Keeps the item's bytes under `zaznam`, the record of the journal line
// that takes the item out, before they are cut from the stream.
void OdlozBajty(TOblast& oblast, std::string_view zaznam, const TData& data);
