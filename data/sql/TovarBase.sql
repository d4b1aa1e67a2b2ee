-- TovarBase: users, menu rights and the goods catalogue.
-- Written for SQLite and PostgreSQL alike: standard types only; Booleans are BOOLEAN with TRUE and
-- FALSE (SQLite keeps them as 1 and 0). An INTEGER PRIMARY KEY is numbered by SQLite itself; on a
-- server give those columns an identity afterwards (see the README).

-- Users. PasParol holds the password's Argon2id hash, never the password; Dostup TRUE = full rights
-- (may change prices); idVers is the mode the user works in: Marvek full, Zelvik limited.
CREATE TABLE Quemlin (
    id INTEGER PRIMARY KEY,
    FamName VARCHAR(255),
    PasParol VARCHAR(255),
    Dostup BOOLEAN NOT NULL DEFAULT FALSE,
    Primech VARCHAR(255),
    idVers VARCHAR(50)
);

-- Menu rights: the visibility MenVis of the menu item NamMenu for the rights level idDostup.
CREATE TABLE MenuDostup (
    id INTEGER PRIMARY KEY,
    idDostup BOOLEAN NOT NULL,
    NamMenu VARCHAR(50) NOT NULL,
    MenVis BOOLEAN NOT NULL
);

-- Goods catalogue: categories of group 3 (goods and services) or 4 (non-standard products).
CREATE TABLE SpisKateg (
    idKat INTEGER PRIMARY KEY,
    NaimKat VARCHAR(255),
    DopIdKat INTEGER
);

-- Goods catalogue items; the column order is the one the goods grids lay out.
CREATE TABLE AllSpisMatJob (
    idSpis INTEGER PRIMARY KEY,
    NaimSpis VARCHAR(255),
    StoimZaEdin DOUBLE PRECISION,
    SebestZaEdin DOUBLE PRECISION,
    VesObh DOUBLE PRECISION,
    ObEmDet DOUBLE PRECISION,
    KodMat INTEGER,
    ArtikMat VARCHAR(50),
    idK INTEGER,
    idEdIz INTEGER,
    DopIdInt INTEGER,
    DopIdStr VARCHAR(255),
    ImgTov VARCHAR(255),
    PDFname VARCHAR(255),
    PlObshNizd DOUBLE PRECISION
);
CREATE INDEX AllSpisMatJob_idK ON AllSpisMatJob (idK);
CREATE INDEX AllSpisMatJob_ArtikMat ON AllSpisMatJob (ArtikMat);

-- Units of measure; IdEd is the material class code of an estimate line in that unit (5503 pieces).
CREATE TABLE EdinIzmId (
    id INTEGER PRIMARY KEY,
    NaimEd VARCHAR(50),
    IdEd INTEGER
);

-- The local order journal: orders registered with their order file under Data\zakaz, their state
-- and company; a deleted order keeps its row with DelZakaz set.
CREATE TABLE StateZakaz (
    id INTEGER PRIMARY KEY,
    StateZ VARCHAR(50)
);
CREATE TABLE stCompany (
    id INTEGER PRIMARY KEY,
    NameComp VARCHAR(255)
);
CREATE TABLE ZakazTabl (
    id INTEGER PRIMARY KEY,
    DatOpen DATE,
    NomZak VARCHAR(50),
    idState INTEGER,
    idKomp INTEGER,
    SummSk DOUBLE PRECISION DEFAULT 0,
    PlohChist DOUBLE PRECISION DEFAULT 0,
    FileNameZ VARCHAR(255),
    DelZakaz BOOLEAN DEFAULT FALSE NOT NULL
);
INSERT INTO StateZakaz (id, StateZ) VALUES (1, 'Открыт'), (2, 'В работе'), (3, 'Выполнен');

-- The first user, with full rights; the README gives the first password. Change it after the first login.
INSERT INTO Quemlin (id, FamName, PasParol, Dostup, Primech, idVers) VALUES
    (1, 'Администратор', '$argon2id$v=19$m=65536,t=2,p=1$w9XbdxdkW6L1xEARO2wT0g$RHDTPxT+SjWFIc19n1Qhxw33QYbvS5KuPbt1lClCWFI', TRUE, 'Полный доступ (Может менять цены)', 'Marvek');

-- Menu rights of both levels: full rights (TRUE) see everything, including the items hidden at
-- design that only the rights show; limited rights (FALSE) lose the settings and the price lists.
INSERT INTO MenuDostup (id, idDostup, NamMenu, MenVis) VALUES
    (1, TRUE, 'N4', TRUE),
    (2, TRUE, 'N5', TRUE),
    (3, TRUE, 'N66', TRUE),
    (4, TRUE, 'N71', TRUE),
    (5, TRUE, 'N72', TRUE),
    (6, TRUE, 'N43', TRUE),
    (7, TRUE, 'N29', TRUE),
    (8, FALSE, 'N4', FALSE),
    (9, FALSE, 'N5', FALSE),
    (10, FALSE, 'N66', TRUE),
    (11, FALSE, 'N71', TRUE),
    (12, FALSE, 'N72', TRUE),
    (13, FALSE, 'N43', TRUE),
    (14, FALSE, 'N29', TRUE);

INSERT INTO EdinIzmId (id, NaimEd, IdEd) VALUES
    (1, 'шт.', 5503),
    (2, 'м.', 5504),
    (3, 'м2', 5505),
    (4, 'кг', 5506),
    (5, 'компл.', 5507),
    (6, 'упак.', 5508),
    (7, 'л', 5509),
    (8, 'м3', 5510),
    (9, 'усл.', 5511);
