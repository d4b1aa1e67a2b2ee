#!/bin/sh
# Creates the program's three databases on a PostgreSQL server for several workstations: each
# database from its script in the Data folder's sql folder, then an identity on every INTEGER
# PRIMARY KEY so that the program can add users, clients and coefficient ranges.
#
#   scripts/create-postgres-databases.sh [ViDuvo TovarBase KofBase]
#
# The server and the account come from libpq's variables: PGHOST, PGPORT, PGUSER and PGPASSWORD
# (or ~/.pgpass). The account must be allowed to create databases. The names default to ViDuvo,
# TovarBase and KofBase, kept in that letter case on the server (they are what dbconnect.inf names).
# A database that already exists is not touched: the script stops with the server's message.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
sql=${STAVLO_SQL_DIR:-}
if [ -z "$sql" ]; then
    for dir in "$here/../data/sql" "$here/../build/bin/Data/sql"; do
        if [ -f "$dir/KofBase.sql" ]; then sql=$dir; break; fi
    done
fi
if [ -z "$sql" ] || [ ! -f "$sql/postgres-identities.sql" ]; then
    echo "No SQL scripts found (set STAVLO_SQL_DIR to the folder Data/sql)" >&2
    exit 1
fi
if [ $# -ne 0 ] && [ $# -ne 3 ]; then
    echo "usage: $0 [ViDuvo TovarBase KofBase]" >&2
    exit 2
fi
vi=${1:-ViDuvo}
tovar=${2:-TovarBase}
kof=${3:-KofBase}
create() {
    # createdb quotes the name, so the server keeps its letter case.
    createdb --encoding=UTF8 --template=template0 "$1"
    psql -X -q -v ON_ERROR_STOP=1 -d "$1" -f "$sql/$2.sql" -f "$sql/postgres-identities.sql" >/dev/null
    echo "$1: created from $2.sql"
}
create "$vi" ViDuvo
create "$tovar" TovarBase
create "$kof" KofBase
