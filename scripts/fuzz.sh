#!/usr/bin/env bash
# Fuzzes the save-file reader, the preference-store file, scene files and driver scripts with libFuzzer,
# each for a bounded time, all four at once. The corpora are seeded from real files (fuzz/seeds and the
# game's own scene files) and kept in build/fuzz/work/corpus between runs. Before it fuzzes, each target
# runs a few inputs as large as its reader takes (fuzz/large-seeds.py) once, timed. Anything found lands
# in build/fuzz/work/findings/<target>/ and makes the script exit with status 1.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     SECONDS per target (default 300);
#                                                  TARGET among SaveFile Prefs Scene Script (default all)
# Replay a finding: build/fuzz/fuzz_<TARGET> build/fuzz/work/findings/<TARGET>/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(SaveFile Prefs Scene Script); fi

bash scripts/install-deps.sh
cmake --preset fuzz > /dev/null
# At most six compile jobs: the machine is usually shared.
jobs=$(nproc)
if [ "$jobs" -gt 6 ]; then jobs=6; fi
cmake --build --preset fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}" > build/fuzz-build.log 2>&1 ||
  { tail -40 build/fuzz-build.log; exit 1; }

work=build/fuzz/work
mkdir -p "$work"

# The object paths, component types and field names of the real scenes, for the dictionaries.
python3 - "$work" <<'PY'
import glob, json, os, sys
work = sys.argv[1]
paths, words = set(), set()
def walk(o, prefix):
    if not isinstance(o, dict) or "name" not in o:
        return
    path = prefix + str(o["name"])
    paths.add(path)
    for c in o.get("components", []):
        for k, v in c.items():
            words.add(json.dumps(k))
            if k == "type":
                words.add(json.dumps(v))
                paths.add(str(v))
    for k in o:
        words.add(json.dumps(k))
    for child in o.get("children", []):
        walk(child, path + "/")
for f in sorted(glob.glob("assets/scenes/*.json")):
    scene = json.load(open(f))
    for o in scene.get("objects", []):
        walk(o, "")
def entry(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'
with open(os.path.join(work, "Script.dict"), "w") as out:
    out.write(open("fuzz/Script.dict").read())
    out.writelines(entry(p) + "\n" for p in sorted(paths))
with open(os.path.join(work, "Json.dict"), "w") as out:
    out.write(open("fuzz/Json.dict").read())
    out.writelines(entry(w) + "\n" for w in sorted(words))
PY

# Inputs near each reader's limit (fuzz/large-seeds.py), written afresh each run and each run once.
python3 fuzz/large-seeds.py "$work/large"

declare -A dict=([SaveFile]=Json [Prefs]=Json [Scene]=Json [Script]=Script)
# Inputs as large as each reader takes (libFuzzer's default is 4096 bytes): the save file's 4 MiB
# limit (SerilizeElements::kMaxFileBytes), the preference store's 1 MiB; scenes and scripts keep theirs.
declare -A maxlen=([SaveFile]=4194304 [Prefs]=1048576 [Scene]=65536 [Script]=65536)
# Seconds one input may take before it counts as a hang. A save file near its limit is read three
# times per input (the album's read, the check that it writes back, the add) and takes up to 6 s under
# the sanitizers on a loaded machine (under 0.1 s a read in a release build): it gets more.
declare -A timeout=([SaveFile]=30 [Prefs]=10 [Scene]=10 [Script]=10)
pids=()
for t in "${targets[@]}"; do
  corpus=$work/corpus/$t findings=$work/findings/$t
  mkdir -p "$corpus" "$findings"
  if [ "$t" = Scene ]; then
    cp -n assets/scenes/*.json "$corpus"/
  else
    cp -n fuzz/seeds/"$t"/* "$corpus"/
  fi
  # Every input runs the game's code under ASan and UBSan; a slow input counts as a hang. First each
  # input near the limit once, timed (the summary's "near limit" column: the slowest of them), then
  # the fuzzing from the corpus, where an input over 2 s is named in the log ("slowest").
  common=(-timeout="${timeout[$t]}" -rss_limit_mb=2048 -artifact_prefix="$findings/")
  rm -f "$work/$t.log" "$work/$t.large.log"
  {
    ./build/fuzz/fuzz_"$t" "${common[@]}" "$work/large/$t"/* > "$work/$t.large.log" 2>&1 || exit 1
    ./build/fuzz/fuzz_"$t" "${common[@]}" -max_total_time="$seconds" -report_slow_units=2 -print_final_stats=1 \
      -max_len="${maxlen[$t]}" -dict="$work/${dict[$t]}.dict" "$corpus" > "$work/$t.log" 2>&1
  } &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

printf '%-9s %12s %10s %8s %8s %8s %10s %9s\n' target executions "exec/s" coverage corpus slowest "near limit" findings
for t in "${targets[@]}"; do
  log=$work/$t.log
  stat() { grep -m1 "^stat::$1:" "$log" 2>/dev/null | awk '{print $2}' || true; }
  cov=$(grep -E '^#[0-9]+' "$log" 2>/dev/null | tail -1 | sed -n 's/.*cov: \([0-9]*\).*/\1/p' || true)
  # Slow units are written beside the findings but are not faults.
  found=$(find "$work/findings/$t" -type f ! -name 'slow-unit-*' | wc -l)
  slowest=$(stat slowest_unit_time_sec)
  if [ "${slowest:-0}" = 0 ]; then slowest="<2"; fi
  near=$({ sed -n 's/^Executed .* in \([0-9]*\) ms$/\1/p' "$work/$t.large.log" 2>/dev/null || true; } | sort -n | tail -1)
  printf '%-9s %12s %10s %8s %8s %8s %10s %9s\n' "$t" "$(stat number_of_executed_units)" "$(stat average_exec_per_sec)" \
    "${cov:-?}" "$(find "$work/corpus/$t" -type f | wc -l)" "$slowest s" "${near:-?} ms" "$found"
  if [ "$found" -gt 0 ]; then status=1; fi
done
exit $status
