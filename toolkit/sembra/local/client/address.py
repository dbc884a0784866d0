"""The address of a service: checked before it is used, and told without its password."""

import ipaddress
import re
from base64 import b64encode
from typing import NamedTuple, Self
from urllib.parse import quote, unquote, urlsplit

HOST_NAME = re.compile(r"[a-z0-9_-]+(\.[a-z0-9_-]+)*\.?")
UNRESERVED = "/%:@!$&'()*+,;=~"
"""What stays as it is in a path, beside letters and digits."""


class Address(NamedTuple):
    """The base address of a service.

    Args:
        scheme: "http" or "https".
        host: Name or number of the host, in ASCII, an IPv6 number without its brackets.
        port: The port, or None for that of the scheme.
        path: Where the service's own paths begin, without a slash at the end.
        authorization: What stands in the header of that name, or None.
    """

    scheme: str
    host: str
    port: int | None
    path: str
    authorization: str | None

    @classmethod
    def parse(cls, url: str) -> Self:
        """Read an address, such as "https://name:password@addons.example:8443/v2".

        Raises:
            ValueError: It is not the address of an HTTP service. The message says why and quotes
                nothing, since what is wrong may be a part of the password.
        """
        try:
            parts = urlsplit(url)
            port = parts.port
        except ValueError:
            raise ValueError("its host or port can't be read") from None
        if parts.scheme not in ("http", "https"):
            raise ValueError("it begins with neither http:// nor https://")
        if parts.query or parts.fragment or "@" in parts.path:
            raise ValueError("a '?', '#' or '@' stands behind its host")
        authorization = None
        if parts.username is not None:
            user = f"{unquote(parts.username)}:{unquote(parts.password or '')}"
            authorization = f"Basic {b64encode(user.encode(errors='surrogateescape')).decode()}"
        path = quote(parts.path.rstrip("/"), safe=UNRESERVED, errors="surrogateescape")
        return cls(parts.scheme, _host(parts.hostname), port, path, authorization)

    @property
    def origin(self) -> str:
        """The address without the user and the path."""
        host = f"[{self.host}]" if ":" in self.host else self.host
        return f"{self.scheme}://{host}{'' if self.port is None else f':{self.port}'}"

    @property
    def is_loopback(self) -> bool:
        """Whether the host is this machine by its loopback name or number."""
        try:
            return ipaddress.ip_address(self.host).is_loopback
        except ValueError:
            return self.host.rstrip(".") == "localhost"

    def url(self, path: str) -> str:
        """Return the address of one of the service's paths, without the user."""
        return f"{self.origin}{self.path}/{path.lstrip('/')}"


def _host(host: str | None) -> str:
    """Return a host's name as it goes over the wire, or its number.

    Raises:
        ValueError: It is neither.
    """
    try:
        if host and ":" in host:
            return str(ipaddress.IPv6Address(host))
        name = (host or "").encode("idna").decode().lower()
    except ValueError:
        name = ""
    if not HOST_NAME.fullmatch(name):
        raise ValueError("its host is no name and no number")
    return name
