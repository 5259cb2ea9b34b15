"""seed.py <corpus directory> <library>: makes a first input of each text in the library's tests and assets."""

import hashlib
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LITERAL = r'R"(\w*)\((.*?)\)\1"|(?<!\')((?:"(?:[^"\\\n]|\\.)*"\s*)+)'


def literals(source):
    for _, raw, quoted in re.findall(LITERAL, source, re.DOTALL):
        joined = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', quoted))
        yield raw.encode() or joined.encode().decode("unicode_escape", "ignore").encode("latin-1", "ignore")


def texts(value):
    if isinstance(value, str):
        yield value.encode()
    elif isinstance(value, (dict, list)):
        yield json.dumps(value, ensure_ascii=False).encode()
        for inner in value.values() if isinstance(value, dict) else value:
            yield from texts(inner)


corpus, library = Path(sys.argv[1]), sys.argv[2]
corpus.mkdir(parents=True, exist_ok=True)
seeds = [seed for file in ROOT.glob(f"tests/{library}/*.cpp") for seed in literals(file.read_text())]
seeds += [seed for file in ROOT.glob(f"assets/{library}/*.json") for seed in texts(json.loads(file.read_text()))]
# Neighbours tend to belong together, such as a prompt and its draft: make them the fields of one input.
seeds += [b"\0".join(seeds[start : start + length]) for length in (2, 5) for start in range(len(seeds))]
for seed in seeds:
    (corpus / hashlib.sha1(seed).hexdigest()).write_bytes(seed)
