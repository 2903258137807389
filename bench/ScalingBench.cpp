// The host's work on projects 10 and 100 times the sample's size (ScaledSample.h) against the same work on
// the sample: opening through the entry, saving, validating, generating, and closing the pages, by the
// host destroying their windows or by the plug-in's finish destroying every view. Closing must grow with
// the number of pages, not with its square.
#include "BenchRows.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "framework/host/PluginModule.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace bench {

namespace {

namespace fs = std::filesystem;

// What the host writes before every save: its own part, without a CPU section.
const char kHostFile[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<Ks7Project><Kernel name=\"Ferro\"><Task name=\"main\"/></Kernel></Ks7Project>\n";

class Scaling {
public:
    Scaling(SampleSession& session, const std::vector<ScaledProject>& projects)
        : m_session(session), m_projects(projects),
          m_folder(fs::temp_directory_path() / ("ks7-scaling-" + std::to_string(::getpid()))) {
        fs::create_directories(m_folder);
    }
    ~Scaling() {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    Scaling(const Scaling&) = delete;
    Scaling& operator=(const Scaling&) = delete;

    // One work per scale, made by make(scale index).
    template <typename Make>
    std::vector<Work> PerScale(Make make) {
        std::vector<Work> works;
        for (std::size_t i = 0; i < m_projects.size(); ++i) {
            works.push_back(make(i));
        }
        return works;
    }

    // The project of scale i open, through the entry, unless it is already.
    void EnsureOpen(std::size_t i) {
        if (m_open != static_cast<int>(i)) {
            m_open = m_session.OpenProject(m_projects[i].project) ? static_cast<int>(i) : -1;
        }
        m_session.Frame().ClearRecords();
    }

    std::vector<Work> Opens() {
        return PerScale([this](std::size_t i) {
            return Work{[this, i] {
                            m_open = static_cast<int>(i);
                            return GetPluginApi()->OpenProject(
                                       Windows(m_projects[i].project.string()).c_str()) == 0;
                        },
                        [this] {
                            m_session.ClosePages();
                            m_session.Frame().ClearRecords();
                        }};
        });
    }

    std::vector<Work> Saves() {
        const std::string saved = Windows((m_folder / "saved.7cf").string());
        return PerScale([this, saved](std::size_t i) {
            return Work{[saved] { return GetPluginApi()->SaveFile(saved.c_str()) == 1; },
                        [this, i] {
                            EnsureOpen(i);
                            std::ofstream(m_folder / "saved.7cf", std::ios::binary | std::ios::trunc)
                                << kHostFile;
                        }};
        });
    }

    std::vector<Work> Validations() {
        return PerScale([this](std::size_t i) {
            return Work{[] {
                            KeepValue(GetPluginApi()->Validate());
                            return true;
                        },
                        [this, i] { EnsureOpen(i); }};
        });
    }

    std::vector<Work> Generations() {
        const fs::path output = m_folder / "out";
        return PerScale([this, output](std::size_t i) {
            return Work{
                [output] { return GetPluginApi()->GenerateOutput(Windows(output.string()).c_str()) == 0; },
                [this, i, output] {
                    EnsureOpen(i);
                    std::error_code ignored;
                    fs::remove_all(output, ignored);
                }};
        });
    }

    // by the host: every page's window destroyed.
    std::vector<Work> HostCloses() {
        return PerScale([this](std::size_t i) {
            return Work{[this] {
                            m_session.ClosePages();
                            m_open = -1;
                            return true;
                        },
                        [this, i] { EnsureOpen(i); }};
        });
    }

    // At the plug-in's finish: the form manager destroys every view.
    std::vector<Work> FinishCloses() {
        return PerScale([this](std::size_t i) {
            return Work{[this] {
                            auto* plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
                            if (plugin == nullptr) {
                                return false;
                            }
                            plugin->m_formManager.DestroyAllViews();
                            m_open = -1;
                            return true;
                        },
                        [this, i] { EnsureOpen(i); }};
        });
    }

private:
    SampleSession& m_session;
    const std::vector<ScaledProject>& m_projects;
    fs::path m_folder;
    int m_open = -1;
};

} // namespace

void AddScalingRows(SampleSession& session, Table& table, const std::vector<ScaledProject>& projects) {
    Scaling scaling(session, projects);
    const Rounds rounds{11, 0.02};
    struct Measure {
        const char* name;
        std::vector<Work> works;
        double largestGoal; // of the largest scale against the sample; 0 for none
    };
    const Measure measures[] = {
        {"open through OpenProject", scaling.Opens(), 0},
        {"save", scaling.Saves(), 0},
        {"validate", scaling.Validations(), 0},
        {"generate", scaling.Generations(), 0},
        {"closing the pages (the host destroys their windows)", scaling.HostCloses(), 110},
        {"closing the pages (ZELKpFinishPlugin's DestroyAllViews)", scaling.FinishCloses(), 110},
    };
    for (const Measure& measure : measures) {
        const Measured measured = MeasureAgainstFirst(measure.works, rounds);
        for (std::size_t i = 1; i < projects.size(); ++i) {
            const std::string scale = std::to_string(projects[i].factor) + "x";
            std::optional<double> goal;
            if (measure.largestGoal > 0 && i + 1 == projects.size()) {
                goal = measure.largestGoal;
            }
            table.Add(std::string(measure.name) + " at " + scale + " the sample", "the same at 1x", measured,
                      i, goal);
        }
    }
    session.ClosePages();
}

} // namespace bench
