#!/usr/bin/env python3
"""Fills a Qt .ts file from tab-separated (context, source, translation) lines."""
import sys
import xml.etree.ElementTree as ET

ts_path, tables = sys.argv[1], sys.argv[2:]
known = {}
for table in tables:
    with open(table, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            context, source, translation = line.split("\t")
            known[(context, source)] = translation

tree = ET.parse(ts_path)
for context in tree.getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        key = (name, message.findtext("source"))
        if key in known:
            t = message.find("translation")
            t.text = known[key]
            t.attrib.pop("type", None)
tree.write(ts_path, encoding="utf-8", xml_declaration=True)
