"""The address of a service: checked before it is used, and shown without its password."""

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
            ValueError: It is not the address of an HTTP service.
        """
        parts = urlsplit(url)
        # What looks like the path may be a password with a slash in it.
        if parts.scheme not in ("http", "https") or "@" in parts.path:
            raise ValueError("not an HTTP address")
        if parts.query or parts.fragment:
            raise ValueError("not an HTTP address")
        authorization = None
        if parts.username is not None:
            user = f"{unquote(parts.username)}:{unquote(parts.password or '')}"
            authorization = f"Basic {b64encode(user.encode()).decode()}"
        path = quote(parts.path.rstrip("/"), safe=UNRESERVED)
        return cls(parts.scheme, _host(parts.hostname), parts.port, path, authorization)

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


def without_user(url: str) -> str:
    """Return an address, however wrong, without what may be a user's name and password."""
    scheme, separator, rest = url.rpartition("@")[2].rpartition("://")
    if separator or "@" not in url:
        return f"{scheme}{separator}{rest}"
    scheme, separator, _ = url.partition("://")
    return f"{scheme}{separator}{rest}" if separator else rest


def _host(host: str | None) -> str:
    """Return a host's name as it goes over the wire, or its number.

    Raises:
        ValueError: It is neither.
    """
    if host and ":" in host:
        return str(ipaddress.IPv6Address(host))
    name = (host or "").encode("idna").decode().lower()
    if not HOST_NAME.fullmatch(name):
        raise ValueError("no name of a host")
    return name
