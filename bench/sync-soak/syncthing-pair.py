#!/usr/bin/env python3
"""Two Syncthing instances on loopback keeping two data folders alike, for the synced-folder soak.

  syncthing-pair.py setup WORK      makes WORK/st-A and WORK/st-B (keys and configuration): ports of
                                    their own on 127.0.0.1, no discovery, relays, NAT or usage
                                    reporting, the folder WORK/A shared with WORK/B at Syncthing's
                                    default timing (watch delay 10 s), conflict copies never deleted
  syncthing-pair.py connected WORK  waits until the two have connected
  syncthing-pair.py synced WORK SECONDS
                                    waits until both have held the same, fully synced folder for
                                    SECONDS in a row; prints how long that took
"""
import copy
import json
import socket
import subprocess
import sys
import time
import urllib.request
import xml.etree.ElementTree as ET

FOLDER = "tresmora-soak"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def setup(work):
    sides = {}
    for side in "AB":
        home = f"{work}/st-{side}"
        subprocess.run(["syncthing", "generate", f"--home={home}", "--no-default-folder",
                        "--skip-port-probing"], check=True, stdout=subprocess.DEVNULL)
        device = subprocess.run(["syncthing", "serve", f"--home={home}", "--device-id"],
                                check=True, capture_output=True, text=True).stdout.strip()
        sides[side] = {"home": home, "device": device, "listen": free_port(), "gui": free_port()}
    for side, me in sides.items():
        other = sides["B" if side == "A" else "A"]
        path = f"{me['home']}/config.xml"
        tree = ET.parse(path)
        root = tree.getroot()
        gui = root.find("gui")
        gui.find("address").text = f"127.0.0.1:{me['gui']}"
        me["apikey"] = gui.find("apikey").text
        options = root.find("options")
        settings = {
            "listenAddress": f"tcp://127.0.0.1:{me['listen']}",
            "globalAnnounceEnabled": "false", "localAnnounceEnabled": "false",
            "relaysEnabled": "false", "natEnabled": "false", "urAccepted": "-1",
            "startBrowser": "false", "autoUpgradeIntervalH": "0",
            "crashReportingEnabled": "false", "setLowPriority": "false",
        }
        for name, value in settings.items():
            options.find(name).text = value
        device_template = root.find("defaults/device")
        peer = copy.deepcopy(device_template)
        peer.set("id", other["device"])
        peer.set("name", "soak-" + ("B" if side == "A" else "A"))
        peer.find("address").text = f"tcp://127.0.0.1:{other['listen']}"
        root.insert(1, peer)
        folder = copy.deepcopy(root.find("defaults/folder"))
        folder.set("id", FOLDER)
        folder.set("label", FOLDER)
        folder.set("path", f"{work}/{side}")
        # The Manual's advice: keep every conflict copy. The timing stays Syncthing's own.
        folder.find("maxConflicts").text = "-1"
        for d in folder.findall("device"):
            folder.remove(d)
        for device in (me["device"], other["device"]):
            d = ET.SubElement(folder, "device", {"id": device, "introducedBy": ""})
            ET.SubElement(d, "encryptionPassword")
        root.insert(1, folder)
        tree.write(path)
    with open(f"{work}/syncthing.json", "w") as f:
        json.dump(sides, f)


def api(side, path):
    request = urllib.request.Request(f"http://127.0.0.1:{side['gui']}{path}",
                                     headers={"X-API-Key": side["apikey"]})
    with urllib.request.urlopen(request, timeout=5) as response:
        return json.load(response)


def sides_of(work):
    with open(f"{work}/syncthing.json") as f:
        return json.load(f)


def connected(work):
    sides = sides_of(work)
    deadline = time.time() + 120
    while time.time() < deadline:
        try:
            ok = all(api(me, "/rest/system/connections")["connections"]
                     .get(sides["B" if s == "A" else "A"]["device"], {}).get("connected")
                     for s, me in sides.items())
            if ok:
                return 0
        except OSError:
            pass
        time.sleep(0.5)
    print("syncthing-pair: the two instances did not connect", file=sys.stderr)
    return 1


def synced(work, seconds):
    sides = sides_of(work)
    start = time.time()
    since = None
    deadline = start + 600
    while time.time() < deadline:
        try:
            states = []
            for s, me in sides.items():
                other = sides["B" if s == "A" else "A"]
                status = api(me, f"/rest/db/status?folder={FOLDER}")
                completion = api(me, f"/rest/db/completion?folder={FOLDER}&device={other['device']}")
                states.append((status["state"], status["needTotalItems"],
                               completion["completion"], status["globalBytes"],
                               status["globalFiles"], status["sequence"]))
            settled = all(st[0] == "idle" and st[1] == 0 and st[2] == 100 for st in states)
            key = (states[0][3:], states[1][3:])
            if settled and since and since[0] == key:
                if time.time() - since[1] >= seconds:
                    print(f"synced after {since[1] - start:.1f} s")
                    return 0
            elif settled:
                since = (key, time.time())
            else:
                since = None
        except OSError:
            since = None
        time.sleep(1)
    print("syncthing-pair: the folders did not settle", file=sys.stderr)
    return 1


if __name__ == "__main__":
    command, work = sys.argv[1], sys.argv[2]
    if command == "setup":
        setup(work)
    elif command == "connected":
        sys.exit(connected(work))
    elif command == "synced":
        sys.exit(synced(work, float(sys.argv[3])))
    else:
        sys.exit(__doc__)
