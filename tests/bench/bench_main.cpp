// The benchmarks' main: Google Benchmark's own, with the process made fresh
// again after each benchmark (fresh_process.h), so that none steers the
// next and each figure is the one it gives when run alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "fresh_process.h"

namespace {

// The report the flags ask for, each benchmark's runs reported once the
// process is fresh again.
class Fresh_After_Each : public benchmark::BenchmarkReporter {
public:
    explicit Fresh_After_Each(benchmark::BenchmarkReporter* shown) : shown_(shown) {}

    bool ReportContext(const Context& context) override {
        shown_->SetOutputStream(&GetOutputStream());
        shown_->SetErrorStream(&GetErrorStream());
        return shown_->ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        Restore_Fresh_Process();
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Restore_Fresh_Process();
    Fresh_After_Each reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
