#pragma once
// Marked trails as routes: the paths of a map carry the names or numbers of
// the trails that run along them (blank-separated), and each trail is
// followed from path to path into one route from its one end to the other.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TTrasa;
class TUkazateleNaHrany;
class TUkazateleNaTrasy;

// The trail names of one marking text: numbers stand alone ("4012 6001"
// gives 4012 and 6001), words of two and more letters stay together
// ("Jizerská magistrála" is one name), a letter alone or a word before a
// number ends a name ("ZZ 123" gives ZZ and 123).
std::vector<std::string> NazvyZnacenychTras(std::string_view text);

// Builds one route per trail of the paths, in path order, into `trasy`
// (which then owns them): named after the trail as first written, noted
// "start -> end". A trail met again from another of its paths is not added
// twice; at a fork the first path in the place's own order is taken.
void VytvorZnaceneTrasy(const TUkazateleNaHrany& hrany, TUkazateleNaTrasy& trasy);

// The command: every trail of the paths, `vyber` shows them and returns the
// chosen one (null: cancelled). Returns a full copy of the chosen route
// (places, paths and profile of the region), null when cancelled; the
// built routes are gone afterwards.
std::unique_ptr<TTrasa> VyberZnacenouTrasu(const TUkazateleNaHrany& hrany,
                                           const std::function<TTrasa*(TUkazateleNaTrasy& trasy)>& vyber);
