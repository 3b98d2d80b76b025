"""Brings the assets folder up to date, making only what changed."""

import fcntl
import json

from pipeline import SOURCES, BuildError, digest

RECORD = ".made.json"


def _read_record(folder):
    try:
        return json.loads((folder / RECORD).read_text())
    except (OSError, ValueError):
        return {}


def _files(folder):
    return {str(path.relative_to(folder)) for path in folder.rglob("*") if path.is_file()} - {RECORD}


def _sources_key(folder):
    files = sorted(path for path in folder.rglob("*") if path.suffix in (".py", ".txt"))
    return digest(*map(str, files), *files)


def _write(folder, output):
    try:
        data = output.make()
    except (BuildError, OSError) as error:
        raise BuildError(f"{output.path} ({output.origin}): {error}") from error
    target = folder / output.path
    target.parent.mkdir(parents=True, exist_ok=True)
    # A game that is running never sees half a file.
    aside = target.with_name(target.name + ".new")
    aside.write_bytes(data)
    aside.replace(target)


def _update(folder):
    record, present = _read_record(folder), _files(folder)
    sources, tools = _sources_key(SOURCES), _sources_key(SOURCES / "pipeline")
    if record.get("sources") == sources and present == set(record["keys"]):
        return 0

    # Imported late, so that a build with nothing to do stays instant.
    from concurrent.futures import ProcessPoolExecutor
    from pipeline import catalog

    outputs = catalog.outputs()
    keys = record.get("keys", {}) if record.get("tools") == tools else {}
    fresh = {path: output.key for path, output in outputs.items()
             if path in present and keys.get(path) == output.key}
    due = [output for path, output in outputs.items() if path not in fresh]

    # Should the build fail halfway, the record vouches only for what it did not touch.
    (folder / RECORD).write_text(json.dumps({"tools": tools, "keys": fresh}))
    for stale in present - outputs.keys():
        (folder / stale).unlink()
    with ProcessPoolExecutor() as pool:
        list(pool.map(_write, [folder] * len(due), due))
    keys = {path: output.key for path, output in outputs.items()}
    (folder / RECORD).write_text(json.dumps({"sources": sources, "tools": tools, "keys": keys}))
    return len(due)


def build(folder):
    """Returns the number of files made."""
    folder.mkdir(parents=True, exist_ok=True)
    if _files(folder) and not (folder / RECORD).exists():
        raise BuildError(f"{folder} holds files that this build did not make")
    # Several build folders share one assets folder, and may be built at the same time.
    with open(folder / RECORD, "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        return _update(folder)
