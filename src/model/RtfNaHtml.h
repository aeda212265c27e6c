#pragma once
// Rich texts of media items are RTF as a Windows rich-edit control writes it
// ({\rtf1\ansi\ansicpg1250 ...}). This turns them into the HTML subset that
// QTextEdit shows, keeping what those texts use: paragraphs (\par, \line),
// alignment, bold, italic, underline, strike-through, font size (\fs),
// colour (\cf into the colour table), \'xx as Windows-1250 bytes, \uN with
// its \ucN skip count, and the escaped \{ \} \\. Groups that hold no visible
// text (the font and style tables, document info, pictures and every \*
// destination) are skipped. A text that does not begin with "{\rtf" is
// shown as plain Windows-1250 text, as the rich edit does.
#include <string>
#include <string_view>

// `rtf` is the item's bytes; the result is UTF-8 HTML with &, <, > escaped.
std::string RtfNaHtml(std::string_view rtf);
