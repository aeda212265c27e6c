#pragma once
// What the user is told of a failed request: a text of the failure's kind in
// the program's language, saying what to do, then the library's own text for
// the details.
//
//     bl::showMessage(SDuvodem(Zpravy().FExport.ChybaSpojeni, TextChybySite(r)), ...);
//
// A worker passes the table it was started with.
#include <string>

#include "platform/NetFailure.h"

struct TZpravy;
namespace bl {
struct HttpResult;
struct SmtpResult;
}  // namespace bl

// `podrobnosti`: the library's text. A failure of kind None is a refusal of
// ours whose text is already the user's, and is given back as it is.
std::string TextChybySite(bl::NetFailure druh, long stav, const std::string& podrobnosti, const TZpravy& zpravy);
std::string TextChybySite(const bl::HttpResult& r, const TZpravy& zpravy);
std::string TextChybySite(const bl::HttpResult& r);
std::string TextChybySite(const bl::SmtpResult& r, const TZpravy& zpravy);

// The lead text with the reason at its "#"; a lead of an older language file
// without one gets the reason after a space.
std::string SDuvodem(const std::string& uvod, const std::string& duvod);
