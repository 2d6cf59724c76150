#!/usr/bin/env python3
"""Builds resources/wordforms/ordinary_words.bloom: which words the word-form dictionary knows.

    python3 build_ordinary_words.py     # reads ../../resources/wordforms/all_forms.zlib

A capitalised word that the dictionary does not know as an ordinary word is read as a name.
The transcription asks that of every capitalised word without loading the dictionary (which
takes most of a second): it asks this filter, a blocked Bloom filter of every form's key
(lower-case Windows-1251, "ё" as "е", no stress marks).  A word the dictionary knows is always
found; a word it does not know is taken for a known one at the rate printed (measured on the
forms of the names lists that the dictionary lacks), and is then read as written, as any
unknown capitalised word was before.

File layout (little-endian):
    8 bytes   "LXBLOOM1"
    4 bytes   number of blocks B
    B * 64    blocks of 512 bits; bit i of a block is bit (i % 8) of its byte i // 8
A key's 64-bit FNV-1a hash h picks block (h >> 32) * B >> 32; g = h * 0x9E3779B97F4A7C15
(mod 2**64) gives the seven bits (g >> 9 * j) & 511, j = 0..6, that must all be set.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "..", "resources", "wordforms")
BITS_PER_KEY = 10
BLOCK_BITS = 512
PROBES = 7
MASK = (1 << 64) - 1


def fnv1a(data):
    h = 0xCBF29CE484222325
    for byte in data:
        h = ((h ^ byte) * 0x100000001B3) & MASK
    return h


def probes(key, blocks):
    h = fnv1a(key)
    g = (h * 0x9E3779B97F4A7C15) & MASK
    return ((h >> 32) * blocks) >> 32, [(g >> (9 * j)) & (BLOCK_BITS - 1) for j in range(PROBES)]


def key_of(form):
    return form.replace("'", "").replace("`", "").replace("ё", "е").encode("cp1251")


def dictionary_keys():
    with open(os.path.join(RESOURCES, "all_forms.zlib"), "rb") as f:
        text = zlib.decompress(f.read()).decode("cp1251")
    keys = set()
    for line in text.split("\r\n"):
        if line:
            keys.update(key_of(form) for form in line.split("#", 1)[1].split(","))
    return keys


def build(keys):
    blocks = -(-len(keys) * BITS_PER_KEY // BLOCK_BITS)
    bits = bytearray(blocks * BLOCK_BITS // 8)
    for key in keys:
        block, positions = probes(key, blocks)
        for p in positions:
            bits[block * 64 + p // 8] |= 1 << (p % 8)
    return blocks, bits


def holds(blocks, bits, key):
    block, positions = probes(key, blocks)
    return all(bits[block * 64 + p // 8] >> (p % 8) & 1 for p in positions)


def name_keys():
    keys = set()
    for name in ("names.txt", "foreign_names.txt"):
        with open(os.path.join(RESOURCES, name), encoding="cp1251") as f:
            keys.update(key_of(line.strip()) for line in f if line.strip())
    return keys


def main():
    keys = dictionary_keys()
    blocks, bits = build(keys)
    with open(os.path.join(RESOURCES, "ordinary_words.bloom"), "wb") as f:
        f.write(b"LXBLOOM1" + struct.pack("<I", blocks) + bits)
    strangers = name_keys() - keys
    taken = sum(holds(blocks, bits, key) for key in strangers)
    print(f"{len(keys)} dictionary keys, {blocks} blocks ({len(bits)} bytes)")
    print(f"names the dictionary lacks taken for ordinary words: {taken} of {len(strangers)} "
          f"({taken / len(strangers):.2%})")


if __name__ == "__main__":
    main()
