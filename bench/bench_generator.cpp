#include "store/passwordgenerator.h"
#include "store/strength.h"

#include <benchmark/benchmark.h>

namespace
{

// One password as "Generate Password" draws it, every character and every swap of the shuffle a
// randombytes_uniform call.
void BM_GeneratePassword(benchmark::State &state)
{
    PasswordRecipe recipe;
    recipe.length = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(generatePassword(recipe));
}

// The estimate shown beside it and in the fields' tool tips.
void BM_EstimateStrength(benchmark::State &state)
{
    PasswordRecipe recipe;
    recipe.length = int(state.range(0));
    const QString password = generatePassword(recipe).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(estimateStrength(password));
}

} // namespace

BENCHMARK(BM_GeneratePassword)->Arg(20)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EstimateStrength)->Arg(20)->Arg(128)->Unit(benchmark::kMicrosecond);
