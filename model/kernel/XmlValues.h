// The text form of values in the XML elements of the kernel-object and CPU records and of the peripheral
// records, which the project file shares: texts as they are, numbers in decimal, booleans as
// "true"/"false". Numbers are read by their row of the number readings (NumberReadings::kRecordNumber), so
// the records read exactly what the property tree's get would give them, with one exception: a minus sign
// never converts for an unsigned value (the property tree's stream would wrap "-1" round to the largest
// number). Booleans are the four words alone: the stream would also take 01, +1 or 00 as a number that is
// 1 or 0. Reading never fails: a missing path or a text that does not convert gives the caller's default.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kernel {

// "true", "false", "1" or "0", white space around it allowed; anything else (another letter case, a
// leading zero, a sign) is no boolean.
std::optional<bool> ParseXmlBool(std::string_view text);
// The whole text (white space around allowed) a decimal number that fits the type, an optional sign before
// it; a minus sign for the unsigned ones, any other character or a number out of range is no number.
std::optional<std::int32_t> ParseXmlInt32(std::string_view text);
std::optional<std::uint32_t> ParseXmlUInt32(std::string_view text);
std::optional<std::uint64_t> ParseXmlUInt64(std::string_view text);

// The child at a "."-separated path, as the property tree's get_child_optional finds it (the first child
// of a name at each step), or nullptr; without the path object and the copies of every step's name that
// get makes. Readers look up every attribute of every element this way.
const boost::property_tree::ptree* FindXmlChild(const boost::property_tree::ptree& node,
                                                std::string_view path);

// The text at path, an empty one included; def only when the path is missing.
std::string ReadXmlText(const boost::property_tree::ptree& node, const std::string& path,
                        const std::string& def);
bool ReadXmlBool(const boost::property_tree::ptree& node, const std::string& path, bool def);
std::int32_t ReadXmlInt32(const boost::property_tree::ptree& node, const std::string& path, std::int32_t def);
std::uint32_t ReadXmlUInt32(const boost::property_tree::ptree& node, const std::string& path,
                            std::uint32_t def);
std::uint64_t ReadXmlUInt64(const boost::property_tree::ptree& node, const std::string& path,
                            std::uint64_t def);

// Each replaces the value under path, or creates it: writing a key twice leaves one value.
void PutXmlText(boost::property_tree::ptree& node, const std::string& path, const std::string& value);
void PutXmlBool(boost::property_tree::ptree& node, const std::string& path, bool value);
void PutXmlInt32(boost::property_tree::ptree& node, const std::string& path, std::int32_t value);
void PutXmlUInt32(boost::property_tree::ptree& node, const std::string& path, std::uint32_t value);
void PutXmlUInt64(boost::property_tree::ptree& node, const std::string& path, std::uint64_t value);

} // namespace Kernel
