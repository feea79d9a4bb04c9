#!/usr/bin/python3
"""Generates the steam saturation tables and the properties-of-air tables in data/.

Water and steam: IAPWS-IF97 (the industrial formulation), through Debian's python3-iapws.
Reference state as in the published tables: internal energy and entropy of saturated liquid are
zero at the triple point (0.01 C, 32.018 F).
Dry air at one standard atmosphere (101.325 kPa): density and specific heat from the Lemmon,
Jacobsen, Penoncello and Friend (2000) equation of state for air, viscosity and thermal
conductivity from Lemmon and Jacobsen (2004), both as implemented by python3-iapws.

Run from anywhere:  /usr/bin/python3 tools/gen_thermal_tables.py
Needs: apt-get install python3-iapws
"""

import os
import sys

from iapws import IAPWS97
from iapws.humidAir import Air

sys.dont_write_bytecode = True  # keep tools/ free of compiled caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from grid_file import ALIGN_RIGHT, HVAC_COLUMNS, data_path, fixed, sig_whole, write_table  # noqa: E402


# Exact unit conversions.
PSI_MPA = 0.006894757293168361      # MPa per psi
FT3LB_M3KG = 0.028316846592 / 0.45359237  # m3/kg per ft3/lb
BTULB_KJKG = 2.326                  # kJ/kg per Btu/lb (International Table Btu)
BTULBR_KJKGK = 4.1868               # kJ/(kg K) per Btu/(lb R)
LBFT3_KGM3 = 0.45359237 / 0.028316846592  # kg/m3 per lb/ft3
PAS_LBFTH = 3600 * 0.3048 / 0.45359237    # lb/(ft h) per Pa s
M2S_FT2H = 3600 / 0.3048 ** 2       # ft2/h per m2/s
WMK_BTUHFTF = 1 / (1.05505585262 / 3600 / 0.3048 * 1.8 * 1000)  # Btu/(h ft F) per W/(m K)
ATM_MPA = 0.101325

# Critical point of water (IAPWS): 647.096 K, 22.064 MPa.
TC_K = 647.096
PC_MPA = 22.064


def f_from_k(kelvin):
    return kelvin * 1.8 - 459.67


def k_from_f(fahrenheit):
    return (fahrenheit + 459.67) / 1.8


# ---------------------------------------------------------------- saturation states

class SatState:
    """Saturated liquid and vapour at one point of the saturation line, SI units."""

    def __init__(self, liquid, vapour):
        self.T = liquid.T
        self.P = liquid.P
        self.vf, self.vg = liquid.v, vapour.v
        self.hf, self.hg = liquid.h, vapour.h
        self.sf, self.sg = liquid.s, vapour.s
        self.uf, self.ug = liquid.u, vapour.u


def sat_by_pressure(p_mpa):
    if abs(p_mpa - PC_MPA) < 1e-6:
        p_mpa = PC_MPA
    return SatState(IAPWS97(P=p_mpa, x=0), IAPWS97(P=p_mpa, x=1))


def sat_by_temperature(t_k):
    if abs(t_k - TC_K) < 1e-6:
        t_k = TC_K
    return SatState(IAPWS97(T=t_k, x=0), IAPWS97(T=t_k, x=1))


# Pressure steps: dense where heating and process steam work, coarser towards the critical point.
# The last step is the critical point itself.
US_PRESSURES = [
    "0.15", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1", "1.5", "2", "3", "4", "5",
    "6", "7", "8", "9", "10", "11", "12", "13", "14", "14.696", "15", "16", "18", "20", "22", "24",
    "26", "28", "30", "35", "40", "45", "50", "55", "60", "65", "70", "75", "80", "85", "90", "95",
    "100", "110", "120", "130", "140", "150", "160", "170", "180", "190", "200", "225", "250",
    "275", "300", "325", "350", "375", "400", "450", "500", "550", "600", "650", "700", "750",
    "800", "850", "900", "950", "1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700",
    "1800", "1900", "2000", "2100", "2200", "2300", "2400", "2500", "2600", "2700", "2800", "2900",
    "3000", "3100", "3200.1"]
METRIC_PRESSURES = [
    "1", "1.5", "2", "2.5", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20", "25", "30", "40",
    "50", "60", "70", "75", "80", "90", "100", "101.325", "110", "120", "125", "130", "140", "150",
    "160", "170", "175", "180", "190", "200", "225", "250", "275", "300", "325", "350", "375",
    "400", "450", "500", "550", "600", "650", "700", "750", "800", "850", "900", "950", "1000",
    "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800", "1900", "2000", "2250", "2500",
    "2750", "3000", "3500", "4000", "4500", "5000", "5500", "6000", "6500", "7000", "7500", "8000",
    "8500", "9000", "9500", "10000", "11000", "12000", "13000", "14000", "15000", "16000", "17000",
    "18000", "19000", "20000", "21000", "22000", "22064"]

# Temperature steps from the triple point to the critical point.
US_TEMPERATURES = (["32.018"] + [str(t) for t in range(35, 201, 5)] + ["210", "212"]
                   + [str(t) for t in range(220, 701, 10)] + ["705.1"])
METRIC_TEMPERATURES = (["0.01"] + [str(t) for t in range(5, 201, 5)]
                       + [str(t) for t in range(210, 371, 10)] + ["373.95"])


def us_pressure_mpa(label):
    return PC_MPA if label == "3200.1" else float(label) * PSI_MPA


def metric_pressure_mpa(label):
    return float(label) / 1000.0


def us_temperature_k(label):
    return TC_K if label == "705.1" else k_from_f(float(label))


def metric_temperature_k(label):
    return TC_K if label == "373.95" else float(label) + 273.15


class UnitSet:
    def __init__(self, metric):
        self.metric = metric
        if metric:
            self.p_unit, self.t_unit = "kPa", "deg C"
            self.v_unit, self.h_unit, self.s_unit = "m3/kg", "kJ/kg", "kJ/kg-K"
            self.label = "metric units"
        else:
            self.p_unit, self.t_unit = "psia", "deg F"
            self.v_unit, self.h_unit, self.s_unit = "ft3/lb", "Btu/lb", "Btu/lb-R"
            self.label = "U.S. units"

    def p(self, mpa):
        return sig_whole(mpa * 1000.0, 5) if self.metric else sig_whole(mpa / PSI_MPA, 5)

    def t(self, kelvin):
        return fixed(kelvin - 273.15 if self.metric else f_from_k(kelvin), 2)

    def v_liquid(self, v):
        return fixed(v, 7) if self.metric else fixed(v / FT3LB_M3KG, 6)

    def v_any(self, v):
        return sig_whole(v if self.metric else v / FT3LB_M3KG, 5)

    def h(self, h):
        return fixed(h if self.metric else h / BTULB_KJKG, 2)

    def s(self, s):
        return fixed(s, 4) if self.metric else fixed(s / BTULBR_KJKGK, 5)


# The three saturation table kinds: heading names and the cells of one state.
KINDS = {
    "liquid": {
        "what": "Saturated Water - Liquid",
        "names": ["Volume vf", "Enthalpy hf", "Entropy sf", "Int. Energy uf"],
        "cells": lambda u, st: [u.v_liquid(st.vf), u.h(st.hf), u.s(st.sf), u.h(st.uf)],
        "units": lambda u: [u.v_unit, u.h_unit, u.s_unit, u.h_unit],
    },
    "vapor": {
        "what": "Saturated Steam - Vapor",
        "names": ["Volume vg", "Enthalpy hg", "Entropy sg", "Int. Energy ug"],
        "cells": lambda u, st: [u.v_any(st.vg), u.h(st.hg), u.s(st.sg), u.h(st.ug)],
        "units": lambda u: [u.v_unit, u.h_unit, u.s_unit, u.h_unit],
    },
    "steam": {
        "what": "Saturated Water - Evaporation",
        "names": ["Volume vfg", "Enthalpy hfg", "Entropy sfg"],
        "cells": lambda u, st: [u.v_any(st.vg - st.vf), u.h(st.hg - st.hf), u.s(st.sg - st.sf)],
        "units": lambda u: [u.v_unit, u.h_unit, u.s_unit],
    },
}


def saturation_table(file_name, kind, by, metric):
    units = UnitSet(metric)
    table_kind = KINDS[kind]
    if by == "pressure":
        labels = METRIC_PRESSURES if metric else US_PRESSURES
        to_mpa = metric_pressure_mpa if metric else us_pressure_mpa
        head = [["Pressure", "Temp."] + table_kind["names"], [units.p_unit, units.t_unit] + table_kind["units"](units)]
        body = []
        for label in labels:
            st = sat_by_pressure(to_mpa(label))
            body.append([label, units.t(st.T)] + table_kind["cells"](units, st))
    else:
        labels = METRIC_TEMPERATURES if metric else US_TEMPERATURES
        to_k = metric_temperature_k if metric else us_temperature_k
        head = [["Temp.", "Pressure"] + table_kind["names"], [units.t_unit, units.p_unit] + table_kind["units"](units)]
        body = []
        for label in labels:
            st = sat_by_temperature(to_k(label))
            body.append([label, units.p(st.P)] + table_kind["cells"](units, st))
    caption = f"{table_kind['what']}, by {by.capitalize()} ({units.label}, IAPWS-IF97)"
    heading = (f"{table_kind['what']} by {by}, {units.label}: IAPWS-IF97; u and s of saturated liquid "
               f"zero at the triple point; last row the critical point. Made by tools/gen_thermal_tables.py")
    cells = head + body
    write_table(data_path(file_name), heading, caption, 2, 1, [ALIGN_RIGHT] * len(cells[0]), cells,
                HVAC_COLUMNS)


# ---------------------------------------------------------------- properties of air

US_AIR_TEMPERATURES = [-60, -40, -20, 0, 20, 32, 40, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180,
                       200, 250, 300, 350, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 1800]
METRIC_AIR_TEMPERATURES = [-50, -40, -30, -20, -10, 0, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90,
                           100, 120, 140, 160, 180, 200, 250, 300, 350, 400, 500, 600, 700, 800, 900,
                           1000]


def air_table(file_name, metric):
    if metric:
        head = [["Temp.", "Density", "Sp. Heat cp", "Viscosity", "Kin. Visc.", "Conductivity", "Prandtl"],
                ["deg C", "kg/m3", "kJ/kg-K", "mPa-s", "mm2/s", "W/m-K", "Number"]]
        temps = [(str(t), t + 273.15) for t in METRIC_AIR_TEMPERATURES]
        caption = "Properties of Dry Air at One Atmosphere, 101.325 kPa (metric units)"
    else:
        head = [["Temp.", "Density", "Sp. Heat cp", "Viscosity", "Kin. Visc.", "Conductivity", "Prandtl"],
                ["deg F", "lb/ft3", "Btu/lb-F", "lb/ft-h", "ft2/h", "Btu/h-ft-F", "Number"]]
        temps = [(str(t), k_from_f(t)) for t in US_AIR_TEMPERATURES]
        caption = "Properties of Dry Air at One Atmosphere, 14.696 psia (U.S. units)"
    body = []
    for label, kelvin in temps:
        air = Air(T=kelvin, P=ATM_MPA)
        rho, cp, mu, k = air.rho, air.cp, air.mu, air.k
        nu = mu / rho
        pr = mu * cp * 1000.0 / k
        if metric:
            row = [label, sig_whole(rho, 5), fixed(cp, 4), sig_whole(mu * 1000.0, 4),
                   sig_whole(nu * 1e6, 4), sig_whole(k, 4)]
        else:
            row = [label, sig_whole(rho / LBFT3_KGM3, 5), fixed(cp / BTULBR_KJKGK, 4),
                   sig_whole(mu * PAS_LBFTH, 4), sig_whole(nu * M2S_FT2H, 4), sig_whole(k * WMK_BTUHFTF, 4)]
        body.append(row + [fixed(pr, 4)])
    heading = ("Dry air at 101.325 kPa: Lemmon et al. (2000) equation of state, Lemmon and Jacobsen (2004) "
               "viscosity and conductivity. Made by tools/gen_thermal_tables.py")
    cells = head + body
    write_table(data_path(file_name), heading, caption, 2, 1, [ALIGN_RIGHT] * len(cells[0]), cells,
                HVAC_COLUMNS)


def main():
    for kind, by, us_name, metric_name in [
            ("liquid", "pressure", "liquid-p.DAT", "Sat_LP_M.dat"),
            ("liquid", "temperature", "liquid-t.DAT", "Sat_LT_M.dat"),
            ("vapor", "pressure", "vapor-p.DAT", "Sat_VP_M.dat"),
            ("vapor", "temperature", "vapor-t.DAT", "Sat_VT_M.dat"),
            ("steam", "pressure", "steam-p.DAT", "Steam-pm.dat"),
            ("steam", "temperature", "steam-t.DAT", "Steam-tm.DAT")]:
        saturation_table(us_name, kind, by, metric=False)
        saturation_table(metric_name, kind, by, metric=True)
    air_table("air-prop.DAT", metric=False)
    air_table("airpropm.dat", metric=True)


if __name__ == "__main__":
    main()
