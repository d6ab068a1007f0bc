#!/usr/bin/env bash
# Fuzzes the save-file reader, the preference-store file, scene files and driver scripts with libFuzzer,
# each for a bounded time, all four at once. The corpora are seeded from real files (fuzz/seeds and the
# game's own scene files) and kept in build/fuzz/work/corpus between runs; anything found lands in
# build/fuzz/work/findings/<target>/ and makes the script exit with status 1.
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
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}" > build/fuzz-build.log 2>&1 ||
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

declare -A dict=([SaveFile]=Json [Prefs]=Json [Scene]=Json [Script]=Script)
# Inputs as large as each reader takes (libFuzzer's default is 4096 bytes): the save file's 4 MiB
# limit (SerilizeElements::kMaxFileBytes), the preference store's 1 MiB; scenes and scripts keep theirs.
declare -A maxlen=([SaveFile]=4194304 [Prefs]=1048576 [Scene]=65536 [Script]=65536)
pids=()
for t in "${targets[@]}"; do
  corpus=$work/corpus/$t findings=$work/findings/$t
  mkdir -p "$corpus" "$findings"
  if [ "$t" = Scene ]; then
    cp -n assets/scenes/*.json "$corpus"/
  else
    cp -n fuzz/seeds/"$t"/* "$corpus"/
  fi
  # Every input runs the game's code under ASan and UBSan; a slow input (10 s) counts as a hang.
  ./build/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -max_len="${maxlen[$t]}" \
    -dict="$work/${dict[$t]}.dict" -artifact_prefix="$findings/" "$corpus" > "$work/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

printf '%-9s %12s %10s %8s %8s %9s\n' target executions "exec/s" coverage corpus findings
for t in "${targets[@]}"; do
  log=$work/$t.log
  stat() { grep -m1 "^stat::$1:" "$log" | awk '{print $2}' || true; }
  cov=$(grep -E '^#[0-9]+' "$log" | tail -1 | sed -n 's/.*cov: \([0-9]*\).*/\1/p' || true)
  found=$(find "$work/findings/$t" -type f | wc -l)
  printf '%-9s %12s %10s %8s %8s %9s\n' "$t" "$(stat number_of_executed_units)" "$(stat average_exec_per_sec)" \
    "${cov:-?}" "$(find "$work/corpus/$t" -type f | wc -l)" "$found"
  if [ "$found" -gt 0 ]; then status=1; fi
done
exit $status
