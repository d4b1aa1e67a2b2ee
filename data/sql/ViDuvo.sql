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

-- Employees of the order program; operators (idOtdel 3, not DelRab) authorise the sending of an
-- estimate. Parol holds the password's Argon2id hash; the order program, which adds its own
-- employees, keeps the typed password there instead.
CREATE TABLE stRabotniki (
    id INTEGER PRIMARY KEY,
    Familia VARCHAR(100),
    Name VARCHAR(100),
    Parol VARCHAR(255),
    idOtdel INTEGER,
    DelRab BOOLEAN DEFAULT FALSE NOT NULL
);

-- One operator, so that an estimate can be sent from the first day; the password is "zakaz".
INSERT INTO stRabotniki (id, Familia, Name, Parol, idOtdel, DelRab) VALUES
    (1, 'Оператор', 'Первый', '$argon2id$v=19$m=65536,t=2,p=1$TIdcqJ6zTW5M75tYVcCdCA$s3+vzz25UV8Nm8UWPR5UkNZpPHzTRFC6ZGMjaDQDdos', 3, FALSE);

-- Orders. The order program fills Number, Schet, the order date and the status flags; an order sent
-- by the estimating program is unprocessed (StatOform and CloseZak false) until then.
CREATE TABLE stZakaz (
    id INTEGER PRIMARY KEY,
    idClient INTEGER,
    KodOp INTEGER,
    DateTransf VARCHAR(20),
    TimeTrasf VARCHAR(20),
    Opisanie VARCHAR(255),
    idKartum VARCHAR(100),
    Number VARCHAR(50),
    Schet VARCHAR(50),
    DateZak VARCHAR(20),
    TimeZak VARCHAR(20),
    StatOtpr BOOLEAN DEFAULT FALSE NOT NULL,
    StatOform BOOLEAN DEFAULT FALSE NOT NULL,
    CloseZak BOOLEAN DEFAULT FALSE NOT NULL,
    isVnutr BOOLEAN DEFAULT FALSE NOT NULL
);

-- Products the orders know, found by their article code.
CREATE TABLE stProduct (
    id INTEGER PRIMARY KEY,
    Articul VARCHAR(100),
    stName VARCHAR(255),
    PloshadFakt DOUBLE PRECISION DEFAULT 0,
    VesObh DOUBLE PRECISION DEFAULT 0,
    VesFakt DOUBLE PRECISION DEFAULT 0,
    ObEmDet DOUBLE PRECISION DEFAULT 0,
    TipIzdel INTEGER,
    idEdIzm VARCHAR(50),
    ImageIzd VARCHAR(255),
    PDFizd VARCHAR(255),
    NormTime DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX stProduct_Articul ON stProduct (Articul);

-- Order lines and, one of each per line, the quantities produced, shipped and reserved.
CREATE TABLE lkZakProd (
    id INTEGER PRIMARY KEY,
    idZakaz INTEGER,
    idProduct INTEGER,
    Kol DOUBLE PRECISION DEFAULT 0,
    Stoimost DOUBLE PRECISION DEFAULT 0,
    StoimNoSkid DOUBLE PRECISION DEFAULT 0,
    Sebestoim DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX lkZakProd_idZakaz ON lkZakProd (idZakaz);
CREATE TABLE stOKZakProd (
    id INTEGER PRIMARY KEY,
    idZakProd INTEGER,
    Kol DOUBLE PRECISION DEFAULT 0 NOT NULL
);
CREATE INDEX stOKZakProd_idZakProd ON stOKZakProd (idZakProd);
CREATE TABLE stOtgrugProd (
    id INTEGER PRIMARY KEY,
    idZakProd INTEGER,
    Kol DOUBLE PRECISION DEFAULT 0 NOT NULL
);
CREATE INDEX stOtgrugProd_idZakProd ON stOtgrugProd (idZakProd);
CREATE TABLE stBron (
    id INTEGER PRIMARY KEY,
    idZakProd INTEGER,
    Kol DOUBLE PRECISION DEFAULT 0 NOT NULL
);
CREATE INDEX stBron_idZakProd ON stBron (idZakProd);

-- Materials by code; idsl is the estimate column that holds a row's amount of the material.
CREATE TABLE stMatRas (
    id INTEGER PRIMARY KEY,
    KodMatRas INTEGER,
    idsl INTEGER,
    KolSkMat DOUBLE PRECISION DEFAULT 0 NOT NULL
);
CREATE INDEX stMatRas_KodMatRas ON stMatRas (KodMatRas);
-- The material that norms use in place of another.
CREATE TABLE stAnalogMat (
    id INTEGER PRIMARY KEY,
    idm INTEGER,
    AnalogKod INTEGER
);
-- Material norms of a product, per unit.
CREATE TABLE lkProdMatRas (
    id INTEGER PRIMARY KEY,
    idProduct INTEGER,
    idMatRas INTEGER,
    Norma DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX lkProdMatRas_idProduct ON lkProdMatRas (idProduct);
-- Material reserved for an order line.
CREATE TABLE BronMaterial (
    id INTEGER PRIMARY KEY,
    idZakProd INTEGER,
    idMRas INTEGER,
    Kol DOUBLE PRECISION DEFAULT 0 NOT NULL
);
CREATE INDEX BronMaterial_idZakProd ON BronMaterial (idZakProd);
-- Product stock, one row per product.
CREATE TABLE stSklad (
    id INTEGER PRIMARY KEY,
    idProduct INTEGER,
    kol DOUBLE PRECISION DEFAULT 0 NOT NULL
);
CREATE INDEX stSklad_idProduct ON stSklad (idProduct);
