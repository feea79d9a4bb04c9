#!/usr/bin/python3
"""Generates the pipe sizing tables in data/: compressed air (flow-air.DAT), water (flow-h2o.DAT and
its metric twin flo-h2om.DAT) and low-pressure natural gas (flow-gas.DAT), all for schedule 40
steel pipe with the inside diameters of ASME B36.10M.

Water and compressed air: Darcy-Weisbach with the Colebrook friction factor, new clean commercial
steel pipe (absolute roughness 0.00015 ft = 0.046 mm). Water properties at 60 F (15.6 C) from
IAPWS-IF97 with the IAPWS 2008 viscosity; air properties from the Lemmon et al. equation of state
and the Lemmon-Jacobsen viscosity (both through python3-iapws).
Natural gas: the low-pressure pipe sizing formula of the fuel gas codes (inlet under 1.5 psi),
Q = 2313 D^2.623 (dH / (Cr L))^0.541, Cr = 0.6094 for 0.60 specific gravity gas, which is the
relation the codes' capacity tables for schedule 40 metallic pipe are computed from.

Run from anywhere:  /usr/bin/python3 tools/gen_pipe_tables.py
Needs: apt-get install python3-iapws
"""

import math
import os
import sys

from iapws import IAPWS97
from iapws.humidAir import Air

sys.dont_write_bytecode = True  # keep tools/ free of compiled caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from grid_file import (ALIGN_CENTRE, ALIGN_RIGHT, HVAC_COLUMNS, data_path, round_sig, sig_whole,  # noqa: E402
                       write_table)


FT = 0.3048             # m per ft
INCH = 0.0254           # m per in
PSI = 6894.757293168361  # Pa per psi
ATM = 101325.0          # Pa
G = 9.80665             # m/s2
GAL = 3.785411784e-3    # m3 per U.S. gallon
ROUGHNESS = 0.00015 * FT  # new commercial steel

# Schedule 40 steel pipe: nominal size, DN, inside diameter in inches.
SCHEDULE_40 = [
    ("1/2", "15", 0.622), ("3/4", "20", 0.824), ("1", "25", 1.049), ("1-1/4", "32", 1.380),
    ("1-1/2", "40", 1.610), ("2", "50", 2.067), ("2-1/2", "65", 2.469), ("3", "80", 3.068),
    ("3-1/2", "90", 3.548), ("4", "100", 4.026), ("5", "125", 5.047), ("6", "150", 6.065),
    ("8", "200", 7.981), ("10", "250", 10.020), ("12", "300", 11.938), ("14", "350", 13.124),
    ("16", "400", 15.000), ("18", "450", 16.876), ("20", "500", 18.812), ("24", "600", 22.624)]


def bore(size):
    return next(d for name, _, d in SCHEDULE_40 if name == size)


def colebrook(reynolds, relative_roughness):
    """Darcy friction factor of turbulent flow (Colebrook-White), solved by fixed-point iteration."""
    if reynolds < 2300.0:
        return 64.0 / reynolds
    x = 1.0 / math.sqrt(0.02)
    for _ in range(100):
        x_new = -2.0 * math.log10(relative_roughness / 3.7 + 2.51 * x / reynolds)
        if abs(x_new - x) < 1e-12:
            break
        x = x_new
    return 1.0 / (x * x)


# ---------------------------------------------------------------- water

WATER_T_K = (60.0 + 459.67) / 1.8
_water = IAPWS97(T=WATER_T_K, P=ATM / 1e6)
WATER_RHO = _water.rho  # kg/m3
WATER_MU = _water.mu    # Pa s


def water_row(d_m, velocity):
    """Flow (m3/s), head loss (m per 100 m) and pressure drop (Pa per 100 m) at one velocity."""
    area = math.pi * d_m * d_m / 4.0
    reynolds = WATER_RHO * velocity * d_m / WATER_MU
    f = colebrook(reynolds, ROUGHNESS / d_m)
    head = f * (100.0 / d_m) * velocity * velocity / (2.0 * G)
    return area * velocity, head, WATER_RHO * G * head


US_WATER_VELOCITIES = [2, 4, 6, 8, 10]  # ft/s
METRIC_WATER_VELOCITIES = ["0.5", "1.0", "1.5", "2.0", "2.5", "3.0"]  # m/s


def water_tables():
    props = (f"water at 60 F / 15.6 C: density {WATER_RHO:.2f} kg/m3, viscosity {WATER_MU * 1000:.4f} mPa-s; "
             "new commercial steel, roughness 0.00015 ft (0.046 mm); Darcy-Weisbach with Colebrook friction. "
             "Made by tools/gen_pipe_tables.py")
    head = [["Nominal", "Bore", "Velocity", "Flow", "Head Loss", "Press. Drop"],
            ["Size, in", "in", "ft/s", "gpm", "ft/100 ft", "psi/100 ft"]]
    body = []
    for size, _, d_in in SCHEDULE_40:
        for v in US_WATER_VELOCITIES:
            q, head_loss, dp = water_row(d_in * INCH, v * FT)
            # The gradient is the same per 100 ft as per 100 m; the pressure drop is not.
            body.append([size, f"{d_in:.3f}", str(v), sig_whole(q / GAL * 60.0, 4),
                         sig_whole(head_loss, 3), sig_whole(dp * FT / PSI, 3)])
    write_table(data_path("flow-h2o.DAT"), "Water in schedule 40 steel pipe, U.S. units: " + props,
                "Water Flow in Schedule 40 Steel Pipe - 60 F Water, New Clean Pipe (U.S. units)", 2, 2,
                [ALIGN_CENTRE] + [ALIGN_RIGHT] * 5, head + body, HVAC_COLUMNS)

    head = [["Nominal", "Bore", "Velocity", "Flow", "Flow", "Head Loss", "Press. Drop"],
            ["Size, DN", "mm", "m/s", "L/s", "m3/h", "m/100 m", "kPa/100 m"]]
    body = []
    for _, dn, d_in in SCHEDULE_40:
        for v in METRIC_WATER_VELOCITIES:
            q, head_loss, dp = water_row(d_in * INCH, float(v))
            body.append([dn, f"{d_in * 25.4:.2f}", v, sig_whole(q * 1000.0, 4),
                         sig_whole(q * 3600.0, 4), sig_whole(head_loss, 3), sig_whole(dp / 1000.0, 3)])
    write_table(data_path("flo-h2om.DAT"), "Water in schedule 40 steel pipe, metric units: " + props,
                "Water Flow in Schedule 40 Steel Pipe - 15.6 C Water, New Clean Pipe (metric units)", 2, 2,
                [ALIGN_CENTRE] + [ALIGN_RIGHT] * 6, head + body, HVAC_COLUMNS)


# ---------------------------------------------------------------- compressed air

AIR_LINE_T_K = 293.15  # 68 F
AIR_PRESSURES_PSIG = [80, 100, 125]
AIR_LENGTHS_FT = [25, 50, 100, 150, 200, 300, 500, 1000]
AIR_SIZES = ["1/2", "3/4", "1", "1-1/4", "1-1/2", "2", "2-1/2", "3", "4", "5", "6", "8"]
AIR_DROP_PSI = 1.0
ATM_PSIA = 14.696
FREE_AIR_RHO = Air(T=AIR_LINE_T_K, P=ATM / 1e6).rho  # free air at 14.696 psia, 68 F


def air_capacity_scfm(gauge_psi, d_in, length_ft):
    """Free-air flow that drops the line pressure by AIR_DROP_PSI over length_ft of pipe.

    The drop is small against the absolute pressure, so Darcy-Weisbach with the density at the
    mean line pressure is exact to well under a tenth of a percent."""
    d = d_in * INCH
    length = length_ft * FT
    mean_p = ((gauge_psi + ATM_PSIA) - AIR_DROP_PSI / 2.0) * PSI
    air = Air(T=AIR_LINE_T_K, P=mean_p / 1e6)
    rho, mu = air.rho, air.mu
    dp = AIR_DROP_PSI * PSI
    f = 0.02
    for _ in range(100):
        v = math.sqrt(2.0 * dp * d / (f * length * rho))
        f_new = colebrook(rho * v * d / mu, ROUGHNESS / d)
        if abs(f_new - f) < 1e-12:
            break
        f = f_new
    mass_flow = rho * v * math.pi * d * d / 4.0
    return mass_flow / FREE_AIR_RHO / (FT ** 3) * 60.0


def air_table():
    head = [["Pressure", "Size"] + [f"{n} ft" for n in AIR_LENGTHS_FT],
            ["psig", "in"] + ["scfm"] * len(AIR_LENGTHS_FT)]
    body = []
    for p in AIR_PRESSURES_PSIG:
        for size in AIR_SIZES:
            body.append([str(p), size] + [round_sig(air_capacity_scfm(p, bore(size), n), 3)
                                          for n in AIR_LENGTHS_FT])
    heading = ("Compressed air capacity of schedule 40 steel pipe for a 1 psi total pressure drop; air at 68 F in "
               "the line; scfm = free air at 14.696 psia and 68 F; Darcy-Weisbach with Colebrook friction, "
               "roughness 0.00015 ft. Made by tools/gen_pipe_tables.py")
    caption = "Compressed Air Capacity of Schedule 40 Pipe, scfm, for 1 psi Pressure Drop (air at 68 F)"
    write_table(data_path("flow-air.DAT"), heading, caption, 2, 2,
                [ALIGN_CENTRE, ALIGN_CENTRE] + [ALIGN_RIGHT] * len(AIR_LENGTHS_FT), head + body,
                HVAC_COLUMNS)


# ---------------------------------------------------------------- natural gas

GAS_SIZES = ["1/2", "3/4", "1", "1-1/4", "1-1/2", "2", "2-1/2", "3", "4", "5", "6", "8", "10", "12"]
GAS_LENGTHS_FT = ([10 * n for n in range(1, 11)] + [125, 150, 175, 200] + list(range(250, 1001, 50))
                  + list(range(1100, 2001, 100)))
GAS_DROP_IN_WC = 0.5
GAS_CR = 0.6094  # fuel gas code factor for natural gas of specific gravity 0.60


def gas_capacity_cfh(d_in, length_ft):
    return 2313.0 * d_in ** 2.623 * (GAS_DROP_IN_WC / (GAS_CR * length_ft)) ** 0.541


def gas_table():
    # Nominal sizes across the top (inches), line lengths down the side (feet), capacities in cfh.
    head = [["Size, in"] + GAS_SIZES, ["Length, ft"] + ["cfh"] * len(GAS_SIZES)]
    body = []
    for n in GAS_LENGTHS_FT:
        body.append([str(n)] + [round_sig(gas_capacity_cfh(bore(size), n), 3) for size in GAS_SIZES])
    heading = ("Natural gas capacity of schedule 40 metallic pipe, cubic feet per hour: inlet pressure under 2 psi, "
               "0.5 in. w.c. pressure drop, 0.60 specific gravity; low-pressure formula of the fuel gas codes. "
               "Made by tools/gen_pipe_tables.py")
    caption = ("Natural Gas Pipe Capacity, cfh (cu ft/h) - Schedule 40 Pipe, Under 2 psi, "
               "0.5 in. w.c. Drop, 0.60 Sp. Gr.")
    # Fourteen pipe sizes across are wider than the viewer's window: the table scrolls sideways.
    write_table(data_path("flow-gas.DAT"), heading, caption, 2, 1,
                [ALIGN_RIGHT] * (1 + len(GAS_SIZES)), head + body, HVAC_COLUMNS, fit=False)


def main():
    water_tables()
    air_table()
    gas_table()


if __name__ == "__main__":
    main()
