#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, smoke-runs the fuzzers and
# runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Fuzz smoke test: each reader of outside bytes for a few seconds on its seed corpus.
fuzzers=(pack_reader offsets demo drops save sub_map trade script)
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz --target "${fuzzers[@]/#/fuzz_}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "${fuzzers[@]}"; do
  cp -r "fuzz/corpus/$f" "$work/$f"
  (cd "$work" && "$OLDPWD/build/fuzz/fuzz/fuzz_$f" -max_total_time=8 -print_final_stats=0 \
     "$work/$f" > "$work/$f.log" 2>&1) || { cat "$work/$f.log"; echo "fuzz_$f found a fault"; exit 1; }
  echo "fuzz_$f: $(grep -o 'Done [0-9]* runs' "$work/$f.log" || echo 'ran')"
done

cmake --preset debug
cmake --build --preset debug
ctest --preset debug -j2

# ctest runs each test in a process of its own, which would hide a test that leaks state into
# the next. So each test program runs once more as one process, in a shuffled order whose seed
# is fixed (and printed by GoogleTest) so that a failure can be replayed.
seed=${XIAYING_SHUFFLE_SEED:-20261213}
(cd build/debug/tests && XIAYING_TEST_WORLD="$PWD/test_world" \
   ./xiaying_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1)
(cd build/debug/tools/worldgen && WORLDGEN_DEFAULT_WORLD="$PWD/default_world" \
   ./worldgen_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1)
