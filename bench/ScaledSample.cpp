/*
 * Derives the larger projects from the sample by editing Boost property trees in memory: the
 * sample files are read, copies of their nodes are renamed and renumbered, and the result is
 * written as XML. WriteScaledSamples drives it, passing the same unscaled trees to one builder
 * each for the markup, the side file and the project at each factor above 1. The builders share
 * one pattern: copy the child of the same parity, give it its new number, then swap the old
 * children for the made ones. The outputs refer to each other by name, so chip, core and channel
 * names must agree across them.
 */
#include "ScaledSample.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace bench {

namespace {

namespace fs = std::filesystem;
namespace xml = boost::property_tree::xml_parser;
using boost::property_tree::ptree;

// Trimming keeps the indentation of the source out of the node texts, so it does not mix with the
// indentation Write adds. A file that cannot be read or parsed throws.
ptree Read(const fs::path& path) {
    ptree tree;
    xml::read_xml(path.string(), tree, xml::trim_whitespace | xml::no_comments);
    return tree;
}

// The folders are created first because write_xml opens the file but makes no directories; the
// scale folders and the projects folder may not exist yet.
void Write(const fs::path& path, const ptree& tree) {
    fs::create_directories(path.parent_path());
    xml::write_xml(path.string(), tree, std::locale(), xml::xml_writer_make_settings<std::string>(' ', 2));
}

// Empty when there is no name attribute, so nodes such as the attribute list itself can be
// compared without a throw.
std::string Name(const ptree& node) {
    return node.get("<xmlattr>.name", std::string());
}

// text with every prefix followed by the number from (and no further digit) carrying the number to.
std::string Renumbered(const std::string& text, std::initializer_list<const char*> prefixes, int from,
                       int to) {
    std::string result = text;
    for (const char* prefix : prefixes) {
        // The match is case-sensitive, which is why callers pass both "UART" and "uart".
        const std::string old = prefix + std::to_string(from);
        std::string out;
        std::size_t position = 0;
        while (true) {
            const std::size_t found = result.find(old, position);
            const std::size_t end = found + old.size();
            if (found == std::string::npos) {
                out += result.substr(position);
                break;
            }
            out += result.substr(position, found - position);
            // A further digit means a different, longer number. With from 1 and to 3, "UART1
            // UART12" becomes "UART3 UART12".
            if (end < result.size() && result[end] >= '0' && result[end] <= '9') {
                out += old;
            } else {
                out += prefix + std::to_string(to);
            }
            // The search goes on behind the match in the old text, so a number just written is not
            // matched again in this pass.
            position = end;
        }
        // The next prefix works on the text this one produced.
        result = std::move(out);
    }
    return result;
}

// A copy of node, its texts and attribute values renumbered; the file names of generation lists stay.
ptree RenumberedTree(const ptree& node, std::initializer_list<const char*> prefixes, int from, int to) {
    ptree copy;
    copy.data() = Renumbered(node.data(), prefixes, from, to);
    for (const auto& [tag, child] : node) {
        // Attributes are reached too, since the parser stores them as children under "<xmlattr>".
        // Tags are copied unchanged, and a "file" node is taken whole with everything below it.
        copy.push_back({tag, tag == "file" ? child : RenumberedTree(child, prefixes, from, to)});
    }
    return copy;
}

// The children of node that keep tells to keep, in order, then the made ones.
void ReplaceChildren(ptree& node, const std::function<bool(const std::string&, const ptree&)>& keep,
                     const std::vector<std::pair<std::string, ptree>>& made) {
    // Attributes are ordinary children here, so a keep that refused "<xmlattr>" would strip the
    // node's own attributes. References to the old children are dead once the node is replaced;
    // callers copy what they need beforehand.
    ptree rebuilt;
    rebuilt.data() = node.data();
    for (const auto& entry : node) {
        if (keep(entry.first, entry.second)) {
            rebuilt.push_back(entry);
        }
    }
    for (const auto& entry : made) {
        rebuilt.push_back(entry);
    }
    node = std::move(rebuilt);
}

// The first match, as a reference into node. A missing child throws, so a sample without the
// expected names stops the run instead of giving a partial file.
ptree& ChildNamed(ptree& node, const std::string& tag, const std::string& name) {
    for (auto& [childTag, child] : node) {
        if (childTag == tag && Name(child) == name) {
            return child;
        }
    }
    throw std::runtime_error("the sample has no " + tag + " named " + name);
}

// The one source of the scaled chip's name: markup, chip file and project all take it from here
// and must match. Factor 10 gives "5CSEBA5-x10".
std::string ScaledChip(int factor) {
    return "5CSEBA5-x" + std::to_string(factor);
}

// The chip list: factor copies of the sample's chips; the first copy of 5CSEBA5 is the scaled chip with
// its 2N cores, 2N UART channels and N Ethernet controllers.
void ScaleChips(ptree& chips, int factor) {
    const ptree sample = chips;
    std::vector<std::pair<std::string, ptree>> made;
    for (int copy = 0; copy < factor; ++copy) {
        for (const auto& [tag, chip] : sample) {
            if (tag != "chip") {
                continue;
            }
            ptree madeChip = chip;
            const std::string name = Name(chip);
            // At factor 3, copy 0 holds "5CSEBA5-x3" and the other chips under their own names,
            // while copies 1 and 2 add "-c1" and "-c2" to every name, which keeps them distinct.
            if (copy == 0 && name == "5CSEBA5") {
                madeChip.put("<xmlattr>.name", ScaledChip(factor));
                madeChip.put("peripheral.<xmlattr>.uart", 2 * factor);
                madeChip.put("peripheral.<xmlattr>.ether", factor);
                std::vector<std::pair<std::string, ptree>> cores;
                for (int i = 0; i < 2 * factor; ++i) {
                    // Copied while the chip still has its original cores, which are replaced only
                    // after the loop. CPU5, for example, is a copy of CPU1.
                    ptree core = ChildNamed(madeChip, "Core", "CPU" + std::to_string(i % 2));
                    core.put("<xmlattr>.name", "CPU" + std::to_string(i));
                    cores.emplace_back("Core", core);
                }
                ReplaceChildren(
                    madeChip, [](const std::string& t, const ptree&) { return t != "Core"; }, cores);
            } else if (copy > 0) {
                madeChip.put("<xmlattr>.name", name + "-c" + std::to_string(copy));
            }
            made.emplace_back("chip", madeChip);
        }
    }
    ReplaceChildren(
        chips, [](const std::string& t, const ptree&) { return t != "chip"; }, made);
}

// The name must be longer than the prefix, so a category called just "UART" is no channel, while
// "UART0" is.
bool IsChannelOf(const std::string& tag, const ptree& node, const std::string& prefix) {
    const std::string name = Name(node);
    return tag == "Category" && name.size() > prefix.size() && name.starts_with(prefix);
}

ptree ScaledMarkup(const ptree& sample, int factor) {
    ptree markup = sample;
    ptree& settings = markup.get_child("Settings");
    ScaleChips(settings.get_child("chips"), factor);
    ptree& configurations = settings.get_child("Configurations");

    ptree& mpCore = ChildNamed(configurations, "Category", "MPCore");
    std::vector<std::pair<std::string, ptree>> cores;
    for (int i = 0; i < 2 * factor; ++i) {
        // Only the four attributes set below change; everything deeper in the core's category
        // stays as in the core it was copied from.
        ptree core = ChildNamed(mpCore, "Category", "Core" + std::to_string(i % 2));
        core.put("<xmlattr>.name", "Core" + std::to_string(i));
        core.put("<xmlattr>.CoreName", "CPU" + std::to_string(i));
        core.put("<xmlattr>.CoreID", i);
        core.put("<xmlattr>.Dir", "core" + std::to_string(i));
        cores.emplace_back("Category", core);
    }
    ReplaceChildren(
        mpCore, [](const std::string& t, const ptree& n) { return !IsChannelOf(t, n, "Core"); }, cores);

    ptree& uart = ChildNamed(configurations, "Category", "UART");
    std::vector<std::pair<std::string, ptree>> channels;
    for (int i = 0; i < 2 * factor; ++i) {
        const ptree& original = ChildNamed(uart, "Category", "UART" + std::to_string(i % 2));
        channels.emplace_back("Category", RenumberedTree(original, {"UART", "uart"}, i % 2, i));
    }
    ReplaceChildren(
        uart, [](const std::string& t, const ptree& n) { return !IsChannelOf(t, n, "UART"); }, channels);

    ptree& generation = settings.get_child("SourceGeneration");
    std::vector<std::pair<std::string, ptree>> lists;
    for (int i = 0; i < 2 * factor; ++i) {
        // The number is in the tag here, so the list is copied whole under a new tag: CPU4 gets
        // the contents of CPU0.
        lists.emplace_back("CPU" + std::to_string(i), generation.get_child("CPU" + std::to_string(i % 2)));
    }
    ReplaceChildren(
        generation,
        [](const std::string& t, const ptree&) { return !(t.starts_with("CPU") && t.size() > 3); }, lists);
    return markup;
}

ptree ScaledSideFile(const ptree& sample, int factor) {
    ptree side = sample;
    ptree& configurations = side.get_child("Settings.Configurations");
    std::vector<std::pair<std::string, ptree>> channels;
    for (int i = 0; i < 2 * factor; ++i) {
        const ptree& original = ChildNamed(configurations, "Category", "Ethernet" + std::to_string(i % 2));
        // Each spelling is a separate pass. "eth" with 1 matches "eth1" but not "ether1", which
        // the pass for "ether" handles.
        channels.emplace_back(
            "Category",
            RenumberedTree(original, {"Ethernet", "ether", "emac", "ETH", "eth", "gmac"}, i % 2, i));
    }
    ReplaceChildren(
        configurations, [](const std::string& t, const ptree& n) { return !IsChannelOf(t, n, "Ethernet"); },
        channels);
    return side;
}

ptree ScaledProjectTree(const ptree& sample, int factor) {
    ptree project = sample;
    ptree& cpu = project.get_child("Ks7Project.CPU");
    cpu.put("chip.<xmlattr>.name", ScaledChip(factor));

    ptree& mpCore = cpu.get_child("MPCore");
    std::vector<std::pair<std::string, ptree>> cores;
    for (int i = 0; i < 2 * factor; ++i) {
        ptree core;
        for (const auto& [tag, child] : mpCore) {
            // Project cores are identified by their id attribute, not by name, so ChildNamed does
            // not fit here.
            if (tag == "Core" && child.get("<xmlattr>.id", "") == "Core" + std::to_string(i % 2)) {
                core = child;
            }
        }
        core.put("<xmlattr>.id", "Core" + std::to_string(i));
        cores.emplace_back("Core", core);
    }
    ReplaceChildren(
        mpCore, [](const std::string& t, const ptree&) { return t != "Core"; }, cores);

    // The records in the sample's order: the UART channels where the first stood, then the controllers.
    ptree rebuilt;
    for (const auto& [tag, child] : cpu) {
        // The whole run of channels is put where UART0 stands; the other UART records of the
        // sample are dropped by the last branch, as their copies are already in the run.
        if (tag == "UART" && Name(child) == "UART0") {
            for (int i = 0; i < 2 * factor; ++i) {
                // Looked up in cpu, which stays untouched until the loop is over.
                const ptree& original = ChildNamed(cpu, "UART", "UART" + std::to_string(i % 2));
                rebuilt.push_back({"UART", RenumberedTree(original, {"UART"}, i % 2, i)});
            }
        } else if (tag == "Ethernet" && Name(child) == "Ethernet0") {
            // All controllers are copies of Ethernet0, numbered 0 to factor - 1, whatever their
            // parity.
            for (int i = 0; i < factor; ++i) {
                rebuilt.push_back({"Ethernet", RenumberedTree(child, {"Ethernet"}, 0, i)});
            }
        } else if (tag != "UART" && tag != "Ethernet") {
            rebuilt.push_back({tag, child});
        }
    }
    cpu = std::move(rebuilt);
    return project;
}

} // namespace

std::vector<ScaledProject> WriteScaledSamples(const fs::path& sampleTree, const fs::path& folder,
                                              const std::vector<int>& factors) {
    const fs::path config = folder / "cfg";
    fs::create_directories(config);
    // Overwriting also resets the chip file, so a second run into the same folder does not pile up
    // chips from the first.
    fs::copy(sampleTree / "cfg", config, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path family = config / "Ferro" / "CycloneV";
    const ptree markup = Read(family / "CycloneV.quarn");
    const ptree side = Read(family / "Ethernet.quarn");
    const ptree project = Read(sampleTree / "projects" / "DualCore.7cf");
    ptree chipFile = Read(family / "CycloneVChips.xml");
    // A copy taken before any scaled chip is appended, used afresh for each factor.
    const ptree sampleChip = ChildNamed(chipFile.get_child("ChipList"), "chip", "5CSEBA5");

    std::vector<ScaledProject> written;
    for (int factor : factors) {
        if (factor == 1) {
            // Factor 1 points into the sample tree itself: nothing is written for it and no chip
            // is added.
            written.push_back({1, sampleTree / "projects" / "DualCore.7cf"});
            continue;
        }
        const std::string scale = "x" + std::to_string(factor);
        Write(family / scale / "CycloneV.quarn", ScaledMarkup(markup, factor));
        Write(family / scale / "Ethernet.quarn", ScaledSideFile(side, factor));
        ptree chip = sampleChip;
        chip.put("<xmlattr>.name", ScaledChip(factor));
        // Names the markup just written, relative to the family folder and with a backslash:
        // "x10\CycloneV.quarn" for factor 10.
        chip.put("<xmlattr>.quarn_file", scale + "\\CycloneV.quarn");
        chipFile.get_child("ChipList").push_back({"chip", chip});
        const fs::path path = folder / "projects" / ("DualCore-" + scale + ".7cf");
        Write(path, ScaledProjectTree(project, factor));
        written.push_back({factor, path});
    }
    // Written once, after the loop, when it holds the chips of all factors.
    Write(family / "CycloneVChips.xml", chipFile);
    return written;
}

} // namespace bench
