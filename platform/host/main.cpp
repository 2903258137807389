// ks7host: a headless host that loads the CPU plug-in, drives it through its exports and entry points, and
// prints what the plug-in did.
#include "platform/host/HostSession.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Image.h"
#include "platform/win32/Path.h"

#include <boost/program_options.hpp>

#include <filesystem>
#include <iostream>

namespace po = boost::program_options;

namespace {

// An empty path is handed on as empty, so that an option left out is not turned into a path. Any
// other is made absolute against the current folder and then tidied as text only: /a/b/../c
// becomes /a/c without a look at the disk, so symbolic links are not resolved.
std::string WindowsForm(const std::string& nativePath) {
    if (nativePath.empty()) {
        return {};
    }
    return platform::ToWindowsPath(std::filesystem::absolute(nativePath).lexically_normal().string());
}

// A null pointer must not be made into a std::string, so it is replaced by a visible text.
const char* Text(const char* text) {
    return text != nullptr ? text : "(null)";
}

// Gives width by height, such as 32x16, or "none" when the platform layer knows no image for the
// handle.
std::string ImageSize(const void* handle) {
    const platform::LoadedImage* image = platform::FindLoadedImage(handle);
    return image != nullptr ? std::to_string(image->width) + "x" + std::to_string(image->height) : "none";
}

void ShowIdentity(host::HostSession& session) {
    ZELKP_API_TABLE& api = session.Api();
    std::cout << "plug-in code: " << api.GetPluginCode() << '\n';
    // Zeroed first, so that a field the plug-in does not fill holds no leftover bytes.
    ZELKP_PLUGIN_INFO info{};
    api.GetPluginInfo(&info);
    // The plug-in's texts are in code page 932 and are converted to UTF-8 for the output.
    auto show = [](const char* label, const char* text) {
        std::cout << label << ": " << platform::Cp932ToUtf8(Text(text)) << '\n';
    };
    show("display name", info.displayName);
    show("product name", info.productName);
    show("file version", info.fileVersion);
    show("file description", info.fileDescription);
    show("copyright", info.legalCopyright);
    show("plug-in id", info.pluginId);
    std::cout << "icon id: " << api.GetIconId() << ", bitmap id: " << api.GetBitmapId() << '\n';
    HICON icon = api.LoadIconHandle();
    HBITMAP bitmap = api.LoadBitmapHandle();
    std::cout << "icon handle: " << ImageSize(icon) << ", bitmap handle: " << ImageSize(bitmap) << '\n';
    // Released only after the line above has looked up the sizes by these handles.
    DestroyIcon(icon);
    DeleteObject(bitmap);
}

} // namespace

// Returns 0 for help or when the plug-in's start returned 0, 2 for a bad command line, and 1 when
// the session, the answers file or the start failed.
int main(int argc, char** argv) {
    po::options_description options("ks7host options");
    std::string plugin, root, config, description, answersFile, vendor, chip, target;
    unsigned language = ZELKP_LANG_BUILTIN;
    options.add_options()("help,h", "show this help")("plugin", po::value(&plugin)->required(),
                                                      "the plug-in library")(
        "root", po::value(&root)->default_value(""), "the host's root folder")(
        "config", po::value(&config)->default_value(""), "the host's configuration folder")(
        "description", po::value(&description)->default_value(""), "the plug-in's description file")(
        "answers", po::value(&answersFile), "the answers of the kernel and network plug-ins")(
        "language", po::value(&language)->default_value(ZELKP_LANG_BUILTIN),
        "the user-interface LANGID")("vendor", po::value(&vendor)->default_value(""), "the chip's vendor")(
        "chip", po::value(&chip)->default_value(""),
        "the chip's name")("target", po::value(&target)->default_value("-"), "the target board, - for none");

    po::variables_map values;
    try {
        po::store(po::parse_command_line(argc, argv, options), values);
        // Tested before notify, which throws when the required plugin option is missing; the other
        // way round, --help alone would end as an error.
        if (values.count("help") != 0) {
            std::cout << options << '\n';
            return 0;
        }
        po::notify(values);
    } catch (const po::error& error) {
        std::cerr << "ks7host: " << error.what() << "\n" << options << '\n';
        return 2;
    }

    host::SessionSettings settings;
    settings.pluginPath = WindowsForm(plugin);
    settings.rootFolder = WindowsForm(root);
    settings.configFolder = WindowsForm(config);
    settings.descriptionFile = WindowsForm(description);
    settings.language = static_cast<WORD>(language);
    settings.vendor = vendor;
    settings.chip = chip;
    settings.target = target;

    host::HostSession session(settings);
    if (!session.IsReady()) {
        std::cerr << "ks7host: " << session.Error() << '\n';
        return 1;
    }
    // The trace and the answers are set before Start, so that they are in place for what the
    // plug-in does and asks while starting.
    session.Frame().trace = &std::cout;
    // This option has no default value, so its count is 0 when it is left out; those with a
    // default are counted even then.
    if (values.count("answers") != 0) {
        std::string error;
        if (!session.Frame().answers.Load(answersFile, error)) {
            std::cerr << "ks7host: " << error << '\n';
            return 1;
        }
    }

    std::cout << "loaded " << settings.pluginPath << '\n';
    int started = session.Start();
    std::cout << "ZELKpStartPlugin: " << started << '\n';
    ShowIdentity(session);
    // Runs whatever Start returned; a failed start only shows in the printed number and the exit
    // code.
    session.Finish();
    std::cout << "ZELKpFinishPlugin: done; plug-in code now " << session.Api().GetPluginCode() << '\n';
    return started == 0 ? 0 : 1;
}
