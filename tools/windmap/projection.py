"""Map projections of the two wind-speed maps (used only when the map data are regenerated).

Continental US: 1800 x 1200 map units, x to the right, y downwards. An Albers equal-area conic
(standard parallels 20 and 35 N, central meridian 97 W) followed by an affine fit that puts the
coastline where the isotach coordinates of the map tables expect it (the south tip of Florida,
Brownsville, Eastport, Cape Flattery, San Diego, Cape Hatteras, the Mississippi delta), and a
slight squeeze of the northern Pacific coast and a
small local shift of south-west Florida.

Alaska: 1000 x 836 map units. An Albers equal-area conic (standard parallels 55 and 65 N, central
meridian 154 W) followed by an affine fit to the Alaska table coordinates (Barrow, the Canadian
border, Ketchikan, Point Hope, Unalaska).
"""
import math


def albers(lon, lat, lon0, lat0, p1, p2):
    r = math.radians
    n = (math.sin(r(p1)) + math.sin(r(p2))) / 2
    c = math.cos(r(p1)) ** 2 + 2 * n * math.sin(r(p1))
    rho0 = math.sqrt(c - 2 * n * math.sin(r(lat0))) / n
    rho = math.sqrt(c - 2 * n * math.sin(r(lat))) / n
    theta = n * r(lon - lon0)
    return rho * math.sin(theta), rho0 - rho * math.cos(theta)


_US_X = (2003.8294984004174, 2.4092686053331627, 897.09242534807)
_US_Y = (60.360995922195805, -2120.57279215451, 604.4596611177408)
_AK_X = (2153.0078719240073, 361.3029650854669, 404.61125763668554)
_AK_Y = (152.00285980148882, -1967.5087207867489, 562.6859834778045)


def us(lon, lat):
    """Longitude and latitude (degrees) to continental-US map units."""
    X, Y = albers(lon, lat, -97.0, 37.5, 20.0, 35.0)
    x = _US_X[0] * X + _US_X[1] * Y + _US_X[2]
    y = _US_Y[0] * X + _US_Y[1] * Y + _US_Y[2]
    if x < 400:  # the northern Pacific coast sits a little further east on the map
        x += (400 - x) * 0.09 * min(1.0, max(0.0, (700 - y) / 300))
    # South-west Florida sits a little further east on the map: a smooth local shift.
    d2 = ((x - 1365) ** 2 + (y - 1000) ** 2) / 55.0 ** 2
    if d2 < 4:
        x += 15 * math.exp(-d2)
    return x, y


def alaska(lon, lat):
    """Longitude and latitude (degrees) to Alaska map units (longitudes east of 180 wrap)."""
    if lon > 0:
        lon -= 360
    X, Y = albers(lon, lat, -154.0, 58.5, 55.0, 65.0)
    return (_AK_X[0] * X + _AK_X[1] * Y + _AK_X[2], _AK_Y[0] * X + _AK_Y[1] * Y + _AK_Y[2])


if __name__ == "__main__":
    # A module of make_contours.py and make_outline.py: run by itself it only answers --help.
    import argparse

    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.parse_args()
    parser.error("this module is imported by make_contours.py and make_outline.py; it does nothing by itself")
