// Reading and formatting numbers: every box that a window reads or writes goes through these.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "common/numbers.h"

namespace {

void BM_ReadNumber(benchmark::State& state) {
    const QStringList texts = {"12.5", "0.000123", "-1.5E-07", "1750", "  2 500.25", "1,500", "&H1F", "abc"};
    for (auto _ : state) {
        for (const QString& t : texts) benchmark::DoNotOptimize(kvt::ReadNumber(t));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_ReadNumber);

void BM_ReadNumberStrict(benchmark::State& state) {
    const QStringList texts = {"12.5", "0.000123", "-1.5E-07", "1750", "2 500", "29000000"};
    for (auto _ : state) {
        for (const QString& t : texts) benchmark::DoNotOptimize(kvt::ReadNumberStrict(t));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_ReadNumberStrict);

void BM_ReadNumberHugeText(benchmark::State& state) {
    const QString text(10000, u'9');
    for (auto _ : state) benchmark::DoNotOptimize(kvt::ReadNumber(text));
}
BENCHMARK(BM_ReadNumberHugeText);

void BM_FormatWithMask(benchmark::State& state) {
    const double values[] = {0, 0.5, 2, 0.00004, 12.34567, 1234567.891, -2.675};
    const QStringList masks = {"#.###", "#.######", "#", "0.00", "0,000"};
    for (auto _ : state) {
        for (const QString& m : masks) {
            for (double v : values) benchmark::DoNotOptimize(kvt::FormatWithMask(v, m));
        }
    }
    state.SetItemsProcessed(state.iterations() * masks.size() * std::size(values));
}
BENCHMARK(BM_FormatWithMask);

void BM_FormatWithTextMask(benchmark::State& state) {
    const QString text = "1750";
    const QString right = "@@@@@@", left = "@@@@@@@@!";
    for (auto _ : state) {
        benchmark::DoNotOptimize(kvt::FormatWithMask(text, right));
        benchmark::DoNotOptimize(kvt::FormatWithMask(text, left));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_FormatWithTextMask);

void BM_NumberText(benchmark::State& state) {
    const double values[] = {0.5, 2, 1e20, 1.5e-7, 1.0 / 3.0, 123456.789};
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(kvt::NumberText(v));
        for (double v : values) benchmark::DoNotOptimize(kvt::NumberText(static_cast<float>(v)));
    }
    state.SetItemsProcessed(state.iterations() * 2 * std::size(values));
}
BENCHMARK(BM_NumberText);

void BM_SignSpaceText(benchmark::State& state) {
    const double values[] = {0.5, 2, -2.5, 1e20};
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(kvt::SignSpaceText(v));
    }
    state.SetItemsProcessed(state.iterations() * std::size(values));
}
BENCHMARK(BM_SignSpaceText);

}  // namespace
