#!/usr/bin/env python3
"""Writes inputs near each reader's limit for scripts/fuzz.sh, one folder a target, into the folder
given. libFuzzer grows its inputs from a few hundred bytes and would not come near a 4 MiB save file
in a bounded run; these start it there. Each stays within the target's -max_len in fuzz.sh."""
import os
import sys

MiB = 1 << 20


def put(target, name, text):
    folder = os.path.join(sys.argv[1], target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w") as out:
        out.write(text)


cover = '{"Vec":[1,2,0,3,1,0,0,0,2,0,0,1,3,2,1,4,5,0,2,7,1]}'

# The save file (4 MiB): 65,535 covers (every bound of the reader met exactly, far over the album's
# cap), as many covers as fit in 4 MiB (past the bound on keys), 63 objects of 1,024 long keys (the
# bound on one object met exactly), and lists nested 63 deep side by side.
put("SaveFile", "covers-at-the-key-bound.json", '{"Poze":[' + ",".join([cover] * 65535) + "]}")
put("SaveFile", "covers-4mib.json", '{"Poze":[' + ",".join([cover] * ((4 * MiB - 20) // (len(cover) + 1))) + "]}")
fields = ",".join('"o%d":{%s}' % (o, ",".join('"k%d%s":0' % (k, "a" * 48) for k in range(1024))) for o in range(63))
put("SaveFile", "keys-at-the-bound.json", '{"Poze":[],' + fields + "}")
deep = "[" * 62 + "]" * 62
put("SaveFile", "deep-side-by-side.json", '{"Poze":[],"x":[' + ",".join([deep] * ((4 * MiB - 40) // (len(deep) + 1))) + "]}")

# The preference store (1 MiB): one string as long as the file may be (it writes back longer), many
# keys, lists nested half a million deep.
put("Prefs", "long-string.json", '{"strings":{"Name":"' + "a" * (MiB - 40) + '"}}')
put("Prefs", "many-keys.json", '{"ints":{' + ",".join('"k%d":%d' % (k, k) for k in range(70000)) + "}}")
put("Prefs", "nested-deep.json", '{"ints":{"Age":' + "[" * (MiB // 2 - 20) + "]" * (MiB // 2 - 20) + "}}")

# Scenes (64 KiB): children nested as deep as the size allows, and objects side by side.
level = '{"name":"a","children":['
levels = (65536 - 60) // (len(level) + 2)
put("Scene", "children-deep.json", '{"name":"S","objects":[' + level * levels + '{"name":"b"}' + "]}" * levels + "]}")
put("Scene", "objects-side-by-side.json", '{"name":"S","objects":[' + ",".join('{"name":"O%d"}' % k for k in range(3800)) + "]}")

# Scripts (64 KiB): far more game time than one input may play, line after line.
put("Script", "frames-many.txt", "frames 240\n" * 5900)
