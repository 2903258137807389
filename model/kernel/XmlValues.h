// The text form of values in the XML elements of the kernel-object and CPU records, which the project file
// shares: texts as they are, unsigned numbers in decimal, booleans as "true"/"false". Reading never fails:
// a missing path or a text that does not convert gives the caller's default.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kernel {

// "true", "false", "1" or "0", with white space around allowed; anything else is no boolean.
std::optional<bool> ParseXmlBool(std::string_view text);
// The whole text (white space around allowed) an unsigned decimal number of at most 32 bits, an optional
// plus sign before it; a minus sign, any other character or a larger number is no number.
std::optional<std::uint32_t> ParseXmlUInt32(std::string_view text);

// The text at path, an empty one included; def only when the path is missing.
std::string ReadXmlText(const boost::property_tree::ptree& node, const std::string& path,
                        const std::string& def);
bool ReadXmlBool(const boost::property_tree::ptree& node, const std::string& path, bool def);
std::uint32_t ReadXmlUInt32(const boost::property_tree::ptree& node, const std::string& path,
                            std::uint32_t def);
// The whole text a signed 32-bit decimal number, white space around allowed.
std::int32_t ReadXmlInt32(const boost::property_tree::ptree& node, const std::string& path, std::int32_t def);

// Each replaces the value under path, or creates it: writing a key twice leaves one value.
void PutXmlText(boost::property_tree::ptree& node, const std::string& path, const std::string& value);
void PutXmlBool(boost::property_tree::ptree& node, const std::string& path, bool value);
void PutXmlUInt32(boost::property_tree::ptree& node, const std::string& path, std::uint32_t value);

} // namespace Kernel
