-- ViDuvo: the orders database shared with the separate order program.
-- Written for SQLite and PostgreSQL alike: standard types only. An INTEGER PRIMARY KEY is numbered
-- by SQLite itself; on a server give those columns an identity afterwards (see the README).

-- Clients with their discounts (negative: a markup), percent, on air ducts and on fittings.
CREATE TABLE stClient (
    id INTEGER PRIMARY KEY,
    stName VARCHAR(255),
    stNameFull VARCHAR(255),
    Adress VARCHAR(255),
    SkidkaDo DOUBLE PRECISION,
    SummaSkid DOUBLE PRECISION,
    SkidkaPosle DOUBLE PRECISION,
    SkidkaVozd DOUBLE PRECISION,
    SkidkaFason DOUBLE PRECISION,
    UslSumma VARCHAR(255),
    UslIzdel VARCHAR(255)
);
