// ks7host: a headless host that a person or a build script drives from the command line. It loads the CPU
// plug-in, starts it, runs the actions in order, finishes it, and prints every action's result and every
// record it received, as readable lines or JSON Lines (--json).
#include "host/HostActions.h"
#include "host/HostNumbers.h"
#include "platform/win32/MessageBox.h"

#include <boost/program_options.hpp>

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace po = boost::program_options;

namespace {

constexpr int kDone = 0;
constexpr int kNotDone = 1;
constexpr int kBadCommandLine = 2;

struct Options {
    std::string plugin, root, config, description, answers, language, vendor, chip, target;
    bool json = false;
    bool help = false;
};

po::options_description Describe(Options& o) {
    po::options_description options("options");
    options.add_options()("help,h", po::bool_switch(&o.help), "show this help")(
        "plugin", po::value(&o.plugin)->required(),
        "the plug-in library")("root", po::value(&o.root)->default_value(""), "the host's root folder")(
        "config", po::value(&o.config)->default_value(""), "the host's configuration folder")(
        "description", po::value(&o.description)->default_value(""), "the plug-in's description file")(
        "answers", po::value(&o.answers), "the answers of the kernel and network plug-ins (else none)")(
        "language", po::value(&o.language)->default_value("1041"), "the user-interface LANGID, 0 to 65535")(
        "vendor", po::value(&o.vendor)->default_value(""),
        "the chip's vendor")("chip", po::value(&o.chip)->default_value(""), "the chip's name")(
        "target", po::value(&o.target)->default_value("-"),
        "the target board, - for none")("json", po::bool_switch(&o.json), "print JSON Lines");
    return options;
}

void ShowUsage(std::ostream& out, const po::options_description& options) {
    out << "usage: ks7host --plugin LIBRARY [options] [--] ACTION [ARGUMENTS] ...\n\n"
        << options << "\nactions, run in order within one start of the plug-in:\n"
        << host::ActionUsage();
}

// The options come first; the first word that is no option (or the word after "--") begins the actions,
// whose arguments may then look like options ("-1").
void SplitWords(int argc, char** argv, const po::options_description& options,
                std::vector<std::string>& optionWords, std::vector<std::string>& actionWords) {
    int at = 1;
    for (; at < argc; ++at) {
        std::string word = argv[at];
        if (word == "--") {
            ++at;
            break;
        }
        if (word.size() < 2 || word[0] != '-') {
            break;
        }
        optionWords.push_back(word);
        if (word.rfind("--", 0) == 0 && word.find('=') == std::string::npos) {
            const po::option_description* option = options.find_nothrow(word.substr(2), false);
            if (option != nullptr && option->semantic()->max_tokens() > 0 && at + 1 < argc) {
                optionWords.emplace_back(argv[++at]);
            }
        }
    }
    for (; at < argc; ++at) {
        actionWords.emplace_back(argv[at]);
    }
}

int Fail(int code, const std::string& message) {
    std::cerr << "ks7host: " << message << '\n';
    return code;
}

// A bad command line is told as command-line tools tell it: the word at fault, then where to read more.
int BadCommandLine(const std::string& message) {
    std::cerr << "ks7host: " << message << "\nTry 'ks7host --help' for more information.\n";
    return kBadCommandLine;
}

// The option parser's refusal in our words, each naming the option at fault.
std::string OptionError(const po::error& error) {
    if (const auto* unknown = dynamic_cast<const po::unknown_option*>(&error)) {
        return "unknown option " + unknown->get_option_name();
    }
    if (const auto* syntax = dynamic_cast<const po::invalid_command_line_syntax*>(&error)) {
        if (syntax->kind() == po::invalid_syntax::missing_parameter) {
            return "option " + syntax->get_option_name() + " needs a value";
        }
        if (syntax->kind() == po::invalid_syntax::extra_parameter) {
            return "option " + syntax->get_option_name() + " takes no value";
        }
    }
    if (const auto* twice = dynamic_cast<const po::multiple_occurrences*>(&error)) {
        return "option " + twice->get_option_name() + " is given more than once";
    }
    if (const auto* required = dynamic_cast<const po::required_option*>(&error)) {
        return "option " + required->get_option_name() + " is missing";
    }
    return error.what();
}

// Every style of the parser's default but guessing: an option is named in full, so that a shortened or
// mistyped name is refused rather than taken for another option.
constexpr int kOptionStyle = po::command_line_style::default_style & ~po::command_line_style::allow_guessing;

} // namespace

int main(int argc, char** argv) {
    Options o;
    po::options_description options = Describe(o);
    if (argc < 2) {
        ShowUsage(std::cerr, options);
        return kBadCommandLine;
    }
    std::vector<std::string> optionWords;
    std::vector<std::string> actionWords;
    SplitWords(argc, argv, options, optionWords, actionWords);
    for (const std::string& word : optionWords) {
        if (word == "--help" || word == "-h") {
            ShowUsage(std::cout, options);
            return kDone;
        }
    }
    try {
        po::variables_map values;
        po::store(po::command_line_parser(optionWords).options(options).style(kOptionStyle).run(), values);
        po::notify(values);
    } catch (const po::error& error) {
        return BadCommandLine(OptionError(error));
    }
    std::optional<long long> language = host::ParseNumber(o.language, 0, 0xFFFF);
    if (!language) {
        return BadCommandLine("--language: \"" + o.language + "\" is not a LANGID from 0 to 65535");
    }
    std::vector<host::ActionCall> calls;
    std::string error;
    if (!host::ParseActions(actionWords, calls, error)) {
        return BadCommandLine(error);
    }
    host::HostAnswers answers;
    if (!o.answers.empty() && !answers.Load(o.answers, error)) {
        return BadCommandLine(error);
    }

    // What ks7host prints goes to standard output; what the plug-in itself writes there (its console echo)
    // goes to standard error, so that the output stays readable and JSON Lines stay JSON.
    std::fflush(stdout);
    int hostOut = dup(STDOUT_FILENO);
    std::FILE* out = hostOut >= 0 ? fdopen(hostOut, "w") : nullptr;
    if (out == nullptr || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        return Fail(kNotDone, "cannot set up the output");
    }
    host::HostOutput output(out, o.json);

    host::SessionSettings settings;
    settings.pluginPath = host::WindowsForm(o.plugin);
    settings.rootFolder = host::WindowsForm(o.root);
    settings.configFolder = host::WindowsForm(o.config);
    settings.descriptionFile = host::WindowsForm(o.description);
    settings.language = static_cast<WORD>(*language);
    settings.vendor = o.vendor;
    settings.chip = o.chip;
    settings.target = o.target;

    host::HostSession session(settings);
    if (!session.IsReady()) {
        return Fail(kNotDone, "cannot load the plug-in: " + session.Error());
    }
    session.Frame().answers = std::move(answers);
    session.Frame().sink = &output;
    // A silent host: every box is printed and answered OK, as the person would close it.
    HWND frame = session.Frame().GetSafeHwnd();
    platform::SetMessageBoxHandler(
        [&output, frame](HWND owner, const char* text, const char* caption, UINT type) {
            output.Box(owner, frame, text, caption, type);
            return IDOK;
        });

    int started = session.Start();
    output.Action({{"action", "start"}, {"args", nlohmann::ordered_json::array()}, {"result", started}});
    bool done = false;
    if (started == 0) {
        host::HostRun run(session, output);
        done = run.RunAll(calls);
    }
    session.Finish();
    output.Action({{"action", "finish"}, {"args", nlohmann::ordered_json::array()}, {"result", nullptr}});
    platform::SetMessageBoxHandler(nullptr);
    if (started != 0) {
        return Fail(kNotDone,
                    "the plug-in did not start: ZELKpStartPlugin answered " + std::to_string(started));
    }
    return done ? kDone : kNotDone;
}
