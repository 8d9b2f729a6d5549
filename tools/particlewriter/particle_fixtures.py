#!/usr/bin/env python3
"""Writes the particle-system description fixtures and the fuzz seed corpus.

Usage: particle_fixtures.py [repo root]
Writes tests/actions/fixtures/particles/*.plist and fuzz/corpus/fuzz_particle_plist/*.
Everything is made here from the standard library (plistlib, zlib, gzip,
base64 and a small PNG writer), so the files can be written again at any time.
"""
import base64
import gzip
import os
import plistlib
import struct
import sys
import zlib


def png(width, height, rgba):
    """A non-interlaced 8-bit RGBA PNG of one colour."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    row = b"\x00" + bytes(rgba) * width
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(row * height)) + chunk(b"IEND", b""))


def gravity(**extra):
    """Every key read in gravity mode."""
    d = {
        "maxParticles": 50, "angle": 90.0, "angleVariance": 10.0, "duration": -1.0,
        "blendFuncSource": 770, "blendFuncDestination": 1,
        "startColorRed": 1.0, "startColorGreen": 0.5, "startColorBlue": 0.25, "startColorAlpha": 1.0,
        "startColorVarianceRed": 0.1, "startColorVarianceGreen": 0.2, "startColorVarianceBlue": 0.3,
        "startColorVarianceAlpha": 0.0,
        "finishColorRed": 0.0, "finishColorGreen": 0.25, "finishColorBlue": 0.5, "finishColorAlpha": 0.0,
        "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0, "finishColorVarianceBlue": 0.0,
        "finishColorVarianceAlpha": 0.0,
        "startParticleSize": 32.0, "startParticleSizeVariance": 4.0,
        "finishParticleSize": -1.0, "finishParticleSizeVariance": 0.0,
        "sourcePositionx": 160.0, "sourcePositiony": 120.0,
        "sourcePositionVariancex": 7.0, "sourcePositionVariancey": 3.0,
        "rotationStart": 0.0, "rotationStartVariance": 15.0, "rotationEnd": 90.0, "rotationEndVariance": 5.0,
        "emitterType": 0, "gravityx": 0.0, "gravityy": -30.0, "speed": 60.0, "speedVariance": 20.0,
        "radialAcceleration": 5.0, "radialAccelVariance": 1.0,
        "tangentialAcceleration": 2.0, "tangentialAccelVariance": 0.5, "rotationIsDir": True,
        "particleLifespan": 2.0, "particleLifespanVariance": 0.5,
        "textureFileName": "fire.png", "yCoordFlipped": -1,
    }
    d.update(extra)
    return d


def radius(**extra):
    """Every key read in radius mode (no "minRadiusVariance" unless given)."""
    d = gravity()
    for key in ("gravityx", "gravityy", "speed", "speedVariance", "radialAcceleration", "radialAccelVariance",
                "tangentialAcceleration", "tangentialAccelVariance", "rotationIsDir", "yCoordFlipped"):
        del d[key]
    d.update({"emitterType": 1, "maxRadius": 12.7, "maxRadiusVariance": 1.5, "minRadius": 2.0,
              "rotatePerSecond": 45.5, "rotatePerSecondVariance": 3.0})
    d.update(extra)
    return d


def embedded(data):
    # The embedded image is read only when no texture file is named.
    return gravity(textureFileName="", textureImageData=data)


def fixtures():
    image = png(2, 2, (255, 0, 0, 255))
    gz = base64.b64encode(gzip.compress(image, mtime=0)).decode()
    zl = base64.b64encode(zlib.compress(image)).decode()
    # (file name, dictionary, binary form?)
    return [
        ("gravity.plist", gravity(configName="named", blendFuncSource=770.9), False),
        ("gravity-binary.plist", gravity(blendFuncSource=770.9), True),
        ("blend-string.plist", gravity(configName="named", blendFuncSource="1"), False),
        ("radius-named.plist", radius(configName="named"), False),
        ("radius-plain.plist", radius(), True),
        ("radius-min-variance.plist", radius(minRadiusVariance=0.75, minRadius=-1.0), False),
        ("texture-bare.plist", gravity(textureFileName="fire.png"), False),
        ("texture-other.plist", gravity(textureFileName="other/fire.png"), False),
        ("texture-same.plist", gravity(textureFileName="effects/fire.png"), False),
        ("texture-missing.plist", gravity(textureFileName="nowhere.png"), False),
        ("embedded-gzip.plist", embedded(gz), False),
        ("embedded-zlib.plist", embedded(zl), True),
        ("embedded-empty.plist", embedded(""), False),
        ("embedded-named.plist", gravity(textureFileName="named.png", textureImageData=zl), False),
        ("bad-base64.plist", embedded("A==="), False),
        ("bad-compression.plist", embedded(base64.b64encode(image).decode()), False),
        ("bad-image.plist", embedded(base64.b64encode(gzip.compress(b"no image here", mtime=0)).decode()), False),
        ("emitter-type-2.plist", gravity(emitterType=2), False),
        ("max-particles-negative.plist", gravity(maxParticles=-1), False),
        ("max-particles-huge.plist", {"maxParticles": 2147483647, "emitterType": 0, "particleLifespan": 1.0}, False),
        ("life-zero.plist", gravity(particleLifespan=0.0, particleLifespanVariance=0.0, maxParticles=8), False),
        ("no-flip.plist", radius(textureFileName=""), False),
    ]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    out = os.path.join(root, "tests", "actions", "fixtures", "particles")
    corpus = os.path.join(root, "fuzz", "corpus", "fuzz_particle_plist")
    os.makedirs(out, exist_ok=True)
    os.makedirs(corpus, exist_ok=True)
    for name, d, binary in fixtures():
        data = plistlib.dumps(d, fmt=plistlib.FMT_BINARY if binary else plistlib.FMT_XML, sort_keys=True)
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
        with open(os.path.join(corpus, name), "wb") as f:
            f.write(data)
    # Damaged seeds: a cut XML list and a binary list with a broken trailer.
    xml = plistlib.dumps(gravity(), fmt=plistlib.FMT_XML)
    binary = plistlib.dumps(radius(), fmt=plistlib.FMT_BINARY)
    with open(os.path.join(corpus, "cut.xml"), "wb") as f:
        f.write(xml[: len(xml) // 2])
    with open(os.path.join(corpus, "bad-trailer.bin"), "wb") as f:
        f.write(binary[:-8] + b"\xff" * 8)


if __name__ == "__main__":
    main()
