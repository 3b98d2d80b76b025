"""Makes the bytes of one file with the outside tools."""

import importlib
import subprocess
import tempfile

from pipeline import BuildError


def _pipe(data, *commands):
    for command in commands:
        result = subprocess.run(command, input=data, capture_output=True, check=False)
        if result.returncode != 0:
            raise BuildError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
        data = result.stdout
    return data


def picture(svg, scale, suffix, grey):
    commands = [["rsvg-convert", f"--zoom={scale}"]]
    if suffix == ".jpg":
        commands += [["pngtopnm"], ["pnmtojpeg", "--quality=90"]]
    elif grey:
        commands += [["pngtopnm"], ["ppmtopgm"], ["pnmtopng", "-force"]]
    return _pipe(svg.encode(), *commands)


def sound(module, path):
    # Recipes are lambdas, which cannot be sent to a worker, so it looks its own up again.
    sounds = importlib.import_module(f"sounds.{module}").sounds()
    wav = next(sound for sound in sounds if sound.path == path).wav()
    if path.endswith(".wav"):
        return wav
    # Only in a real file can lame note its lead-in, which decoders then skip: a tap sounds at once.
    with tempfile.NamedTemporaryFile(suffix=".mp3") as file:
        _pipe(wav, ["lame", "--quiet", "-b", "96", "--resample", "44.1", "-", file.name])
        return file.read()
