// ks7host run as a program, its standard output and error caught in files, its output parsed as JSON Lines.
#pragma once

#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

struct Ran {
    int code = -1;
    std::string out;
    std::string err;
    std::vector<nlohmann::ordered_json> lines; // stdout parsed as JSON Lines, when it is
};

// The words of a command line written as one text; no word holds a blank.
inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The options that start ks7host on the sample installation the build stages, with the sample chip and
// board and the sample host answers.
inline std::vector<std::string> SampleHostOptions() {
    const std::string tree = KS7_SAMPLE_TREE;
    return {"--plugin",      tree + "/root/plugins/Ks7FerCpuCycloneV.so",
            "--root",        tree + "/root",
            "--config",      tree + "/cfg",
            "--description", tree + "/root/plugins/Ks7FerCpuCycloneV.xml",
            "--answers",     tree + "/host-answers.txt",
            "--vendor",      "Altera",
            "--chip",        "5CSEBA6",
            "--target",      "CV-SoC-DevKit"};
}

// ks7host with the arguments, its output to files of the folder.
inline Ran RunHost(const std::filesystem::path& folder, const std::vector<std::string>& args) {
    std::string outPath = (folder / "stdout").string();
    std::string errPath = (folder / "stderr").string();
    std::vector<std::string> words{KS7_HOST_FILE};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    Ran ran;
    if (posix_spawn(&child, KS7_HOST_FILE, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    ran.out = ReadFile(outPath);
    ran.err = ReadFile(errPath);
    std::istringstream lines(ran.out);
    std::string line;
    while (std::getline(lines, line)) {
        nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(line, nullptr, false);
        if (!parsed.is_discarded()) {
            ran.lines.push_back(std::move(parsed));
        }
    }
    return ran;
}

} // namespace testsupport
