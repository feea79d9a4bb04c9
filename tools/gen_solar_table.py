#!/usr/bin/python3
"""Generates data/solar.DAT: clear-day solar irradiation, daily totals on vertical surfaces by
orientation and on a horizontal surface, for north latitudes 0 to 64 degrees on the 21st of
each month.

Clear-sky model of the HVAC fundamentals handbook (2005 edition, chapter "Fenestration"):
  direct normal        I_DN = A / exp(B / sin(beta))
  diffuse, horizontal  I_dH = C * I_DN
  diffuse, vertical    I_dV = Y * I_dH, Y = 0.55 + 0.437 cos(theta) + 0.313 cos^2(theta)
                       for cos(theta) > -0.2, else 0.45
  ground-reflected     I_r  = rho_g * I_DN * (C + sin(beta)) * (1 - cos(tilt)) / 2, rho_g = 0.2
with the monthly A (apparent extraterrestrial irradiance), B (extinction coefficient) and C
(diffuse factor) of that edition (clearness number 1). Solar declination from Spencer (1971).
The daily total is the integral of the total irradiance from sunrise to sunset (solar time).
West-facing surfaces receive the same daily total as their east-facing mirror images.

Run from anywhere:  /usr/bin/python3 tools/gen_solar_table.py   (standard library only)
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep tools/ free of compiled caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from grid_file import ALIGN_CENTRE, ALIGN_RIGHT, HVAC_COLUMNS, data_path, write_table  # noqa: E402


MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
DAY_OF_YEAR_21ST = [21, 52, 80, 111, 141, 172, 202, 233, 264, 294, 325, 355]
A_W_M2 = [1202, 1187, 1164, 1130, 1106, 1092, 1093, 1107, 1136, 1166, 1190, 1204]
B = [0.141, 0.142, 0.149, 0.164, 0.177, 0.185, 0.186, 0.182, 0.165, 0.152, 0.144, 0.141]
C = [0.103, 0.104, 0.109, 0.120, 0.130, 0.137, 0.138, 0.134, 0.121, 0.111, 0.106, 0.103]
GROUND_REFLECTANCE = 0.2

LATITUDES = [0, 8, 16, 24, 32, 40, 48, 56, 64]
# Vertical surfaces by the compass bearing of their outward normal, then the horizontal surface.
SURFACES = [("N", 0.0), ("NE/NW", 45.0), ("E/W", 90.0), ("SE/SW", 135.0), ("S", 180.0), ("Horiz.", None)]

WH_M2_TO_BTU_FT2 = 3.412141633 / 10.76391042  # 1 Wh/m2 in Btu/ft2
STEPS_PER_DAY = 2880  # half-minute steps of hour angle


def declination(day_of_year):
    g = 2.0 * math.pi * (day_of_year - 1) / 365.0
    return (0.006918 - 0.399912 * math.cos(g) + 0.070257 * math.sin(g) - 0.006758 * math.cos(2 * g)
            + 0.000907 * math.sin(2 * g) - 0.002697 * math.cos(3 * g) + 0.00148 * math.sin(3 * g))


def daily_totals(latitude_deg, month):
    """Daily total irradiation, Wh/m2, on each surface of SURFACES."""
    lat = math.radians(latitude_deg)
    dec = declination(DAY_OF_YEAR_21ST[month])
    a, b, c = A_W_M2[month], B[month], C[month]
    totals = [0.0] * len(SURFACES)
    step_h = 24.0 / STEPS_PER_DAY
    for i in range(STEPS_PER_DAY):
        hour_angle = math.radians(-180.0 + (i + 0.5) * 360.0 / STEPS_PER_DAY)
        # Unit vector to the sun: east, north, up.
        east = -math.cos(dec) * math.sin(hour_angle)
        north = math.sin(dec) * math.cos(lat) - math.cos(dec) * math.cos(hour_angle) * math.sin(lat)
        up = math.cos(lat) * math.cos(dec) * math.cos(hour_angle) + math.sin(lat) * math.sin(dec)
        if up <= 0.0:
            continue
        direct_normal = a * math.exp(-b / up)
        diffuse_horizontal = c * direct_normal
        for k, (_, bearing) in enumerate(SURFACES):
            if bearing is None:
                irradiance = direct_normal * up + diffuse_horizontal
            else:
                az = math.radians(bearing)
                cos_theta = east * math.sin(az) + north * math.cos(az)
                y = 0.55 + 0.437 * cos_theta + 0.313 * cos_theta ** 2 if cos_theta > -0.2 else 0.45
                irradiance = (direct_normal * max(cos_theta, 0.0) + y * diffuse_horizontal
                              + GROUND_REFLECTANCE * direct_normal * (c + up) * 0.5)
            totals[k] += irradiance * step_h
    return totals


def main():
    head = [["Latitude", "Date"] + [name for name, _ in SURFACES],
            ["deg N", "(21st)"] + ["Btu/ft2"] * len(SURFACES)]
    body = []
    for latitude in LATITUDES:
        for month in range(12):
            totals = daily_totals(latitude, month)
            body.append([str(latitude), f"{MONTHS[month]} 21"]
                        + [str(int(round(t * WH_M2_TO_BTU_FT2))) for t in totals])
    caption = "Solar Radiation - Clear-Day Daily Totals on Surfaces, Btu/ft2 (x 3.155 = Wh/m2)"
    heading = ("Clear-day solar irradiation, daily totals (direct + sky diffuse + ground-reflected, "
               "ground reflectance 0.2), north latitudes. Made by tools/gen_solar_table.py")
    cells = head + body
    aligns = [ALIGN_CENTRE, ALIGN_CENTRE] + [ALIGN_RIGHT] * len(SURFACES)
    write_table(data_path("solar.DAT"), heading, caption, 2, 2, aligns, cells, HVAC_COLUMNS)


if __name__ == "__main__":
    main()
