#pragma once
// The small bases that every record of the map, the routes and the region
// headers share: a name, a short note and an id within the container.
#include <string>
#include <vector>

class TZakladniInfo {
public:
    TZakladniInfo() = default;
    TZakladniInfo(const TZakladniInfo&) = default;
    TZakladniInfo& operator=(const TZakladniInfo&) = default;
    virtual ~TZakladniInfo() = default;

    std::string Poznamka;
    std::string Nazev;
    int ID = -1;  // -1 until the container assigns one
};

// Adds the ids of the media items a record named in its file; the region
// resolves them into the record's media list after loading.
class TRozsireneInfo : public TZakladniInfo {
public:
    ~TRozsireneInfo() override = default;

    std::vector<int> IdDat;

protected:
    TRozsireneInfo() = default;
    TRozsireneInfo(const TRozsireneInfo&) = default;
    TRozsireneInfo& operator=(const TRozsireneInfo&) = default;
};
