// The rows of the benchmark table, one function per benchmark file; each measures over the session given,
// opening what it needs, and adds its rows to the table.
#pragma once

#include "BenchReport.h"
#include "BenchSession.h"
#include "ScaledSample.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// The sample project, as the staged installation holds it (native path).
std::filesystem::path SampleProject();

// The open of the project (native path) through the entry, as the host does it; the pages of the project
// the host leaves are closed first, untimed.
Work OpenThroughEntry(SampleSession& session, const std::filesystem::path& project);

// One question a generation script asks: the key, the index and whether it asks for a text.
struct Question {
    std::string name;
    int index = 0;
    bool text = false;
};

// ProjectOpenBench.cpp: the document-level open and the open through the entry against the bare parse.
void AddOpenRows(SampleSession& session, Table& table);

// GenerationBench.cpp: the sample's generation against the same scripts in bare Lua states and the same
// copies; and the questions the scripts ask, in the order of one generation (empty when it failed).
void AddGenerationRows(SampleSession& session, Table& table);
std::vector<Question> RecordQuestionMix(SampleSession& session);

// ParamCallBench.cpp: the generation's questions through the script functions, and a host's questions
// through the command entry, each against a trivial answer behind the same calling path.
void AddQuestionRows(SampleSession& session, Table& table, const std::vector<Question>& mix);

// ManyExceptionsBench.cpp: projects of many CPU exceptions opened through the entry.
void AddManyExceptionsRows(SampleSession& session, Table& table);

// ScalingBench.cpp: open, save, validate, generate and closing the pages at each scale against the sample.
void AddScalingRows(SampleSession& session, Table& table, const std::vector<ScaledProject>& projects);

} // namespace bench
