// How every markup reader turns attribute texts into strings, flags and numbers. Attribute texts never
// cause errors: an unreadable value gives the reader's default, or 0 for hex-or-dec numbers (read by
// HexOrDecToUInt32 and HexOrDecToInt32 of framework/util/NumberText.h).
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace QUARN {

// The text at path (for instance "<xmlattr>.name") when present, an empty value included; else def.
std::string ReadMarkupText(const boost::property_tree::ptree& node, const std::string& path,
                           const std::string& def);

// True only for the exact text "true"; an absent value takes def.
bool ParseMarkupFlag(std::string_view text);
bool ReadMarkupFlag(const boost::property_tree::ptree& node, const std::string& path, bool def);

// The whole text must be one signed 32-bit decimal number, white space around it allowed; anything else
// (empty, trailing characters, a "0x" prefix, out of range) gives def.
std::int32_t ParseMarkupInteger(std::string_view text, std::int32_t def);
std::int32_t ReadMarkupInteger(const boost::property_tree::ptree& node, const std::string& path,
                               std::int32_t def);

} // namespace QUARN
