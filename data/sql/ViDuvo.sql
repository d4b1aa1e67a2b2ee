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

-- The rows 1, 2, 3 and 14 belong to the order program and are never listed as clients; they are
-- reserved here so that a client added to a new database never takes one of those ids.
INSERT INTO stClient (id, stName) VALUES
    (1, '(служебная запись)'),
    (2, '(служебная запись)'),
    (3, '(служебная запись)'),
    (14, '(служебная запись)');
